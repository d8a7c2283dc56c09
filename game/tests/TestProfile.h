#pragma once
// A player's profile folder of the test's own, and the preference store over its file. Opening the store
// again is what the next start of the game does: it reads only what the last one flushed.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace GameTest {

/// Owns the folder (removed with the profile) and the open store.
class TestProfile {
public:
    /// A fresh folder named after `prefix`; no store is open yet.
    explicit TestProfile(const std::string& prefix) : _dir(prefix) {}
    ~TestProfile() { Close(); }
    TestProfile(const TestProfile&) = delete;
    TestProfile& operator=(const TestProfile&) = delete;

    /// Drops any open store and opens a new one over the folder's preference file, installed as current.
    Engine::PreferenceStore& Open() {
        Close();
        _store = std::make_unique<Engine::PreferenceStore>(_dir / "preferences.json");
        Engine::PreferenceStore::SetCurrent(_store.get());
        return *_store;
    }
    /// Leaves no store installed and drops this one; unflushed values are lost, as when the game is killed.
    void Close() {
        Engine::PreferenceStore::SetCurrent(nullptr);
        _store.reset();
    }

    const std::filesystem::path& Path() const { return _dir.Path(); }
    std::filesystem::path operator/(const std::string& name) const { return _dir / name; }

private:
    MossariaTest::TempDir _dir;
    std::unique_ptr<Engine::PreferenceStore> _store;
};

}  // namespace GameTest

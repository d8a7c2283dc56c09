#pragma once
// The long-lived keeper of the game catalogue and of each game's stored progress.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/GameCatalogue.h"

namespace Quillfin::Data {

/// Singleton of the loading scene; persists across scene loads. The catalogue is built by the
/// constructor (so every copy has one); the stored success counts and "new" marks are read once, when
/// the controller is created, and every change is written and flushed to the preference store at once.
class DataController : public Engine::Component {
public:
    /// Key suffixes after the game id: integer success count, and "True"/"False" new mark.
    static constexpr std::string_view SuccessesSuffix = "-successes";
    static constexpr std::string_view NewSuffix = "-new";

    DataController();
    ~DataController() override;

    /// The one controller, or null before it is created (or after it is destroyed).
    static DataController* Instance() { return _instance; }

    /// The catalogue: every game id with its flags and progress, in catalogue order.
    GameCatalogue& Games() { return _games; }
    const GameCatalogue& Games() const { return _games; }

    /// A new list of the ids random mode may draw, in catalogue order.
    std::vector<std::string> GetRandomModeGames() const;

    /// The game's "new" mark; false for an id not in the catalogue.
    bool NewGame(std::string_view gameName) const;
    /// True when at least one listed game carries the mark.
    bool NewGame(const std::vector<std::string>& games) const;
    /// Sets the game's mark and stores it (even when unchanged); unknown ids are ignored.
    void SetNewGame(std::string_view gameName, bool newGame);

    /// Stores the game's count and flushes; with `updateCloud`, then asks for a cloud save.
    void SaveGameSuccesses(std::string_view gameName, bool updateCloud);
    /// Stores the game's mark as "True" or "False" and flushes.
    void SaveGameNewStatus(std::string_view gameName);

    /// Set by the cloud save: starts a save of every count when the device is signed in. Called only by
    /// SaveGameSuccesses with `updateCloud`, after the local write. Empty when there is no cloud.
    std::function<void()> cloudSave;

protected:
    void Awake() override;

private:
    void LoadLocalData();

    static DataController* _instance;
    GameCatalogue _games;
};

}  // namespace Quillfin::Data

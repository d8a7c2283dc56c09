#pragma once
// The "True"/"False" marks the game keeps in the preferences (a game's or an outfit's "new" mark).
#include <string>

namespace Engine {
class PreferenceStore;
}

namespace Quillfin::Data {

/// Reads and writes one mark; the store is the caller's and is not flushed here.
class StoredMark {
public:
    /// The mark stored under `key`: "true" or "false" in any case, blanks around allowed. An absent entry
    /// (or one of another type) reads as false; any other text leaves `mark` as it is.
    static void Read(const Engine::PreferenceStore& store, const std::string& key, bool& mark);
    /// Stores `mark` under `key` as "True" or "False".
    static void Write(Engine::PreferenceStore& store, const std::string& key, bool mark);
};

}  // namespace Quillfin::Data

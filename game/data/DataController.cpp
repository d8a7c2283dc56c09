/*
 * Holds every game's progress in memory and mirrors it to the preference store under keys built
 * from the game id. Awake fills the catalogue from the store; after that the catalogue is the
 * authority, and the save methods copy a record from it to the store. A success count is therefore
 * changed through Games() first and saved afterwards. Without a current store the controller still
 * works, but in memory only.
 */
#include "game/data/DataController.h"

#include "engine/core/LongLived.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/data/StoredMark.h"

namespace Quillfin::Data {

DataController* DataController::_instance = nullptr;

namespace {

// For example "Memory6" and "-new" give "Memory6-new". Loading and saving both build their keys
// here, so they cannot drift apart.
std::string Key(std::string_view gameName, std::string_view suffix) {
    std::string key(gameName);
    key += suffix;
    return key;
}

}  // namespace

DataController::DataController() : _games(GameCatalogue::Build()) {}

DataController::~DataController() {
    // Only the registered instance clears the pointer; destroying another copy leaves the kept
    // controller reachable.
    if (_instance == this) _instance = nullptr;
}

void DataController::Awake() {
    // On false this copy returns without reading the store, and its catalogue stays as built.
    if (!Engine::KeepFirstCopy(_instance, *this)) return;
    LoadLocalData();
}

void DataController::LoadLocalData() {
    Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    if (!store) return;
    for (GameEntry& entry : _games) {
        const std::string successesKey = Key(entry.Id, SuccessesSuffix);
        // SetSuccesses ignores a negative stored count, so the game keeps 0.
        if (store->HasKey(successesKey)) entry.Data.SetSuccesses(store->GetInt(successesKey, 0));
        StoredMark::Read(*store, Key(entry.Id, NewSuffix), entry.Data.New);
    }
}

std::vector<std::string> DataController::GetRandomModeGames() const {
    return _games.RandomModeGames();
}

bool DataController::NewGame(std::string_view gameName) const {
    const GameData* game = _games.Find(gameName);
    return game && game->New;
}

bool DataController::NewGame(const std::vector<std::string>& games) const {
    for (const std::string& game : games)
        if (NewGame(game)) return true;
    return false;
}

void DataController::SetNewGame(std::string_view gameName, bool newGame) {
    GameData* game = _games.Find(gameName);
    if (!game) return;
    // The record must change before the save, because SaveGameNewStatus takes the value from the
    // catalogue and not from an argument.
    game->New = newGame;
    SaveGameNewStatus(gameName);
}

void DataController::SaveGameSuccesses(std::string_view gameName, bool updateCloud) {
    const GameData* game = _games.Find(gameName);
    if (!game) return;
    if (Engine::PreferenceStore* store = Engine::PreferenceStore::Current()) {
        store->SetInt(Key(gameName, SuccessesSuffix), game->Successes());
        store->Flush();
    }
    // Calling an empty std::function throws, hence the second test. The request does not depend on
    // a local store being present.
    if (updateCloud && cloudSave) cloudSave();
}

void DataController::SaveGameNewStatus(std::string_view gameName) {
    const GameData* game = _games.Find(gameName);
    if (!game) return;
    if (Engine::PreferenceStore* store = Engine::PreferenceStore::Current()) {
        StoredMark::Write(*store, Key(gameName, NewSuffix), game->New);
        store->Flush();
    }
}

}  // namespace Quillfin::Data

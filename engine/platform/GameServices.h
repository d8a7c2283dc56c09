#pragma once
// The game-services platform as the game sees it: sign-in, saved games by name, the player's achievements.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/CurrentService.h"

namespace Engine {

/// How a request ended.
enum class RequestStatus { Success, NotSignedIn, Failed, TooLarge };

/// Where a saved game is read from; the local platform has only one source.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
/// Which version wins when two devices wrote the same saved game.
enum class ConflictResolution { UseMostRecentlySaved, UseLongestPlaytime };

/// An opened saved game. Valid only while the player stays signed in.
struct SavedGame {
    std::string name;
    bool IsOpen() const { return !name.empty(); }
};

/// What a commit changes besides the bytes; the game sends it empty.
struct SavedGameMetadataChange {
    std::string description;
};

/// One of the player's achievements. `percentCompleted` runs from 0 to 100; 100 means completed.
struct Achievement {
    std::string id;
    bool completed = false;
    double percentCompleted = 0;
    bool hidden = false;
};

/// Every answer arrives later on the main thread through its callback, never inside the call.
/// The installed platform is `GameServices::Current()` (null when none); one destroyed while installed
/// uninstalls itself.
class GameServices : public CurrentService<GameServices> {
public:
    virtual ~GameServices() = default;

    /// Asks to sign in; the callback gets the outcome (IsSignedIn() tells it too, afterwards).
    virtual void SignIn(std::function<void(RequestStatus)> done) = 0;
    virtual bool IsSignedIn() const = 0;

    /// Opens the saved game `name` (created empty when new).
    virtual void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution policy,
                               std::function<void(RequestStatus, SavedGame)> done) = 0;
    /// The bytes last committed; empty for a saved game never written.
    virtual void ReadSavedGame(const SavedGame& game,
                               std::function<void(RequestStatus, std::vector<std::uint8_t>)> done) = 0;
    /// Replaces the saved game's bytes atomically; the most recent commit wins.
    virtual void CommitUpdate(const SavedGame& game, const SavedGameMetadataChange& change,
                              std::vector<std::uint8_t> bytes,
                              std::function<void(RequestStatus, SavedGame)> done) = 0;

    /// The player's achievements (none when signed out).
    virtual void LoadAchievements(std::function<void(std::vector<Achievement>)> done) = 0;
    /// Records progress (0 to 100, kept only when higher); 100 unlocks. Reporting also reveals a hidden one.
    virtual void ReportProgress(const std::string& id, double percent) = 0;
    /// Makes a hidden achievement visible without changing its progress.
    virtual void RevealAchievement(const std::string& id) = 0;
    /// Shows the achievements screen.
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace Engine

#pragma once
// Game services kept in a local cloud folder that a sync tool can carry between devices.
#include <filesystem>
#include <map>

#include "engine/platform/GameServices.h"
#include "engine/platform/MainThreadQueue.h"

namespace Engine {

/// An achievement the game's platform configuration declares.
struct AchievementDefinition {
    std::string id;
    bool hidden = false;
};

/// Saved games are files "saves/<encoded name>.save" of the cloud folder, achievements "achievements.json".
/// The player is signed in after SignIn exactly while a cloud folder is configured and writable.
class LocalGameServices : public GameServices {
public:
    /// Faults a test can switch on; each makes the matching request fail.
    struct Faults {
        bool refuseSignIn = false;
        bool failOpen = false;
        bool failRead = false;
        bool failCommit = false;
    };
    /// Largest saved game, in bytes (what phone platforms allow).
    static constexpr std::size_t kMaxSavedGameBytes = 3u * 1024u * 1024u;
    /// Longest saved-game name, in bytes.
    static constexpr std::size_t kMaxNameBytes = 100;

    /// `cloudDir` empty means no cloud: sign-in is refused. `queue` must outlive this object.
    LocalGameServices(MainThreadQueue& queue, std::filesystem::path cloudDir);

    /// Declares the achievements the player has (their state comes from the cloud folder).
    void DefineAchievements(std::vector<AchievementDefinition> definitions);
    void SetFaults(Faults faults) { _faults = faults; }
    /// Signs the player out, as the platform may do during play.
    void SignOut() { _signedIn = false; }
    /// Replaces what ShowAchievementsUI shows (the UI draws its own screen); without one, it prints a list.
    void SetAchievementsScreen(std::function<void(const std::vector<Achievement>&)> screen);

    void SignIn(std::function<void(RequestStatus)> done) override;
    bool IsSignedIn() const override;
    void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution policy,
                       std::function<void(RequestStatus, SavedGame)> done) override;
    void ReadSavedGame(const SavedGame& game,
                       std::function<void(RequestStatus, std::vector<std::uint8_t>)> done) override;
    void CommitUpdate(const SavedGame& game, const SavedGameMetadataChange& change,
                      std::vector<std::uint8_t> bytes,
                      std::function<void(RequestStatus, SavedGame)> done) override;
    void LoadAchievements(std::function<void(std::vector<Achievement>)> done) override;
    void ReportProgress(const std::string& id, double percent) override;
    void RevealAchievement(const std::string& id) override;
    void ShowAchievementsUI() override;

    /// The file that holds a saved game: its name encoded so that no input can form a path.
    std::filesystem::path SavedGamePath(const std::string& name) const;
    /// "%"-encodes every byte but letters, digits, '-', '_' and an inner '.'.
    static std::string EncodeFileName(const std::string& name);

private:
    std::vector<Achievement> CurrentAchievements();
    void StoreAchievements(const std::vector<Achievement>& list);

    MainThreadQueue& _queue;
    std::filesystem::path _cloudDir;
    std::vector<AchievementDefinition> _definitions;
    std::function<void(const std::vector<Achievement>&)> _screen;
    Faults _faults;
    bool _signedIn = false;
};

}  // namespace Engine

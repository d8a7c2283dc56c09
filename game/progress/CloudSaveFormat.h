#pragma once
// The cloud saved game's bytes: compact ASCII JSON of every game's success count,
// {"GamesDataOnCloud":[{"Game":"TheRightShape","Successes":3},...]}. The bytes come from outside (another
// device, a damaged cache), so reading trusts nothing and never throws.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quillfin::Cloud {

/// One game's entry of the saved game.
struct GameDataOnCloud {
    std::string Game;   // game id
    int Successes = 0;  // the game's success count, 0 or more
};

/// How far the bytes could be read.
enum class CloudSaveStatus {
    Ok,       // a record with its list (possibly empty)
    NoList,   // JSON, but not an object holding a "GamesDataOnCloud" array: the saved game needs rewriting
    Damaged,  // not JSON at all (or far too large to be a saved game): nothing in it can be trusted
};

/// What the bytes hold: each game id with its count, as the merge takes it.
struct CloudSaveContent {
    CloudSaveStatus status = CloudSaveStatus::Damaged;
    /// Game id -> count, from the first entry naming the game; a game absent here keeps its local count.
    std::map<std::string, int, std::less<>> successes;
    /// Entries that were skipped (not an object, no string "Game", or a count that is not a whole number
    /// from 0 to INT_MAX); a game whose first entry is skipped is left out of `successes`.
    std::size_t skippedEntries = 0;
    std::string error;  // why the status is not Ok, or what the first skipped entry was
};

/// Reads and writes the saved game "com.quillfin.mossaria.saving".
class CloudSaveFormat {
public:
    /// The saved game's name on the game-services platform.
    static constexpr const char* kCloudFilename = "com.quillfin.mossaria.saving";
    /// Ninety games take about 4 KB; anything past this is not one of ours.
    static constexpr std::size_t kMaxBytes = 1 << 20;

    /// Parses the saved game's bytes. Unknown members are ignored; never throws.
    static CloudSaveContent Read(std::string_view bytes);
    /// The saved game's text for these games, in the given order: compact, members in the order "Game",
    /// "Successes", pure ASCII (other characters of an id are written as \u escapes).
    static std::string Write(const std::vector<GameDataOnCloud>& games);
};

}  // namespace Quillfin::Cloud

#pragma once
// The ninety games by game id, in their fixed order, each with its GameData.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/GameData.h"

namespace Quillfin::Data {

/// A game id with its record; the id is also the game's scene name (the piano melodies excepted).
struct GameEntry {
    std::string Id;
    GameData Data;
};

/// Ordered dictionary from game id to GameData. Iteration follows the catalogue order.
class GameCatalogue {
public:
    /// The full catalogue of the game: every id with its flags, no successes, no "new" marks.
    static GameCatalogue Build();

    /// Appends a game; an id already present is ignored.
    void Add(std::string id, GameData data);

    /// The game's record, or null for an id not in the catalogue.
    GameData* Find(std::string_view id);
    const GameData* Find(std::string_view id) const;
    bool Contains(std::string_view id) const { return Find(id) != nullptr; }
    /// The ids random mode may draw, in catalogue order.
    std::vector<std::string> RandomModeGames() const;

    /// The string table of the games' spoken introductions (the voices are spoken from it).
    static constexpr std::string_view IntroductionTable = "Voices";
    /// The entry of a game's introduction in IntroductionTable: its scene's name and "Intro"
    /// ("TheRightCardIntro"; the seven melodies share "PlayPianoMelodyIntro"). The scene speaks the clip
    /// "voices/" + the entry.
    static std::string IntroductionEntry(std::string_view id);

    /// Number of games.
    size_t Size() const { return _entries.size(); }
    std::vector<GameEntry>::iterator begin() { return _entries.begin(); }
    std::vector<GameEntry>::iterator end() { return _entries.end(); }
    std::vector<GameEntry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<GameEntry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<GameEntry> _entries;
    std::unordered_map<std::string, size_t> _index;  // id -> position in _entries
};

}  // namespace Quillfin::Data

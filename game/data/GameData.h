#pragma once
// One game's record in the catalogue: its two fixed flags and the values that change with play.
#include <cstdint>

namespace Quillfin::Data {

/// Owned by the catalogue (GameCatalogue); one per game id.
class GameData {
public:
    /// A game with no successes and no "new" mark.
    GameData(bool inRandomMode, bool needLoadingScreen);
    /// As above, with a starting count; a negative count is ignored like in SetSuccesses.
    GameData(bool inRandomMode, bool needLoadingScreen, std::int32_t successes);

    /// The game carries a "new" mark; false at construction.
    bool New = false;

    /// Random mode may draw this game.
    bool InRandomMode() const { return _inRandomMode; }
    /// The game's scene is loaded behind the loading curtain.
    bool NeedLoadingScreen() const { return _needLoadingScreen; }

    /// Games won so far; never negative.
    std::int32_t Successes() const { return _successes; }
    /// Stores `successes`; a negative value is ignored and the count keeps its old value.
    void SetSuccesses(std::int32_t successes);
    /// Adds one success; at the largest count the count stays where it is.
    void IncrementSuccesses();

private:
    bool _inRandomMode;
    bool _needLoadingScreen;
    std::int32_t _successes = 0;
};

}  // namespace Quillfin::Data

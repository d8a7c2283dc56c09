#include "game/data/GameData.h"

#include <limits>

namespace Quillfin::Data {

GameData::GameData(bool inRandomMode, bool needLoadingScreen)
    : _inRandomMode(inRandomMode), _needLoadingScreen(needLoadingScreen) {}

GameData::GameData(bool inRandomMode, bool needLoadingScreen, std::int32_t successes)
    : GameData(inRandomMode, needLoadingScreen) {
    SetSuccesses(successes);
}

void GameData::SetSuccesses(std::int32_t successes) {
    if (successes >= 0) _successes = successes;
}

void GameData::IncrementSuccesses() {
    // Checked before adding: a signed overflow would be undefined, and the count must never wrap negative.
    if (_successes < std::numeric_limits<std::int32_t>::max()) ++_successes;
}

}  // namespace Quillfin::Data

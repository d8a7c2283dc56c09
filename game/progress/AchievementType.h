#pragma once
// The achievement levels a game's success count reaches; stored and written in scene data by number.
#include <cstdint>

namespace Quillfin::Achievements {

/// A game's level: None until its first threshold, then bronze, silver and gold.
enum class AchievementType : std::int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

}  // namespace Quillfin::Achievements

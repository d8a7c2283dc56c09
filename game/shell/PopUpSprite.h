#pragma once
// Which picture a pop-up shows; stored by number in scene data and action lists.
#include <cstdint>

namespace Quillfin::UI {

/// The pop-up's three pictures.
enum class PopUpSprite : std::int32_t { Success = 0, Error = 1, Saving = 2 };

}  // namespace Quillfin::UI

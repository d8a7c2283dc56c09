#pragma once
// One pointer report: a mouse button or a finger that began, moved or ended.
#include "engine/core/Math.h"

namespace Engine {

/// Where a pointer is in its press. Cancelled comes from the system (a gesture took the touch) and ends the
/// press like Ended.
enum class PointerPhase { Began, Moved, Ended, Cancelled };

/// What the input system reports for one pointer, device-made or injected alike.
struct PointerEventData {
    /// 0 for the mouse and the first finger, 1 and 2 for the second and third fingers.
    int finger = 0;
    PointerPhase phase = PointerPhase::Began;
    /// Pixels from the top left of the drawable area.
    Vec2 screen{};
    /// The screen position through the main camera, at depth 0; filled in by the input system on dispatch.
    Vec3 world{};
    /// True for the mouse (which shares finger number 0 with the first finger).
    bool fromMouse = false;

    /// Ended or Cancelled: the press is over.
    bool IsEnd() const { return phase == PointerPhase::Ended || phase == PointerPhase::Cancelled; }
    bool operator==(const PointerEventData&) const = default;
};

}  // namespace Engine

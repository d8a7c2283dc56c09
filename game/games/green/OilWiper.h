#pragma once
// Follows every finger pressed on the world and wipes the oil targets along the path each one travelled
// since its last event: a fast finger jumps between frames, and a creature over a target must not shield it.
#include <array>

#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"

namespace Engine {
class World;
}

namespace Quillfin::Games::Green::CleanTheOil {

class OilWiper {
public:
    OilWiper() = default;
    OilWiper(const OilWiper&) = delete;
    OilWiper& operator=(const OilWiper&) = delete;
    ~OilWiper() { Detach(); }

    /// Watches the world's input (after the widgets: a press a button took never wipes). Idempotent.
    void Attach(Engine::World& world);
    void Detach();

    /// One pointer event (world position): press, moves and release each wipe the targets on the segment
    /// from the finger's previous point.
    void Handle(Engine::World& world, int finger, Engine::PointerPhase phase, Engine::Vec2 at);

    /// Wipes every live target whose box the segment crosses (a point when from == to).
    static void WipeAlong(Engine::World& world, Engine::Vec2 from, Engine::Vec2 to);
    /// Whether the segment crosses the axis-aligned box centred on `centre`.
    static bool SegmentHitsBox(Engine::Vec2 from, Engine::Vec2 to, Engine::Vec2 centre, Engine::Vec2 half);

private:
    struct Finger {
        bool down = false;
        Engine::Vec2 last{};
    };
    // Fingers 0-2, and the mouse.
    std::array<Finger, 4> _fingers{};
    Engine::InputSystem* _input = nullptr;
    Engine::InputSystem::Handle _handle = 0;
};

}  // namespace Quillfin::Games::Green::CleanTheOil

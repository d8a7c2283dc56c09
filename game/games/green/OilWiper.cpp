/*
 * Turns pointer events into wiped targets. Attach hooks into the world's input, Handle keeps the
 * last point of each pressed finger, and WipeAlong tests the segment between two points against
 * each live target's box.
 */
#include "game/games/green/OilWiper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/games/green/OilCollider.h"

namespace Quillfin::Games::Green::CleanTheOil {

void OilWiper::Attach(Engine::World& world) {
    if (_input) return;
    _input = world.GetSystem<Engine::InputSystem>();
    if (!_input) return;
    Engine::World* w = &world;
    // The lowest order, as the paint layers: only presses no widget took, and every later event of them.
    _handle = _input->AddPointerInterceptor(std::numeric_limits<int>::min(),
                                            [this, w](const Engine::PointerEventData& e) {
                                                // The mouse takes the last of the four slots, after
                                                // the fingers.
                                                const int finger = e.fromMouse ? 3 : e.finger;
                                                Handle(*w, finger, e.phase, e.world.XY());
                                                return false;
                                            });
}

void OilWiper::Detach() {
    if (_input) _input->Remove(_handle);
    _input = nullptr;
    _handle = 0;
}

void OilWiper::Handle(Engine::World& world, int finger, Engine::PointerPhase phase, Engine::Vec2 at) {
    // The number indexes _fingers, so a pointer outside the four slots is ignored.
    if (finger < 0 || finger >= static_cast<int>(_fingers.size())) return;
    Finger& f = _fingers[static_cast<size_t>(finger)];
    if (phase == Engine::PointerPhase::Began) {
        f.down = true;
        f.last = at;
        WipeAlong(world, at, at);
        return;
    }
    // A move without a press (a mouse hovering) wipes nothing: the brush only erases under a press.
    if (!f.down) return;
    // The release wipes its last stretch too, before the finger is marked as up.
    WipeAlong(world, f.last, at);
    f.last = at;
    if (phase == Engine::PointerPhase::Ended || phase == Engine::PointerPhase::Cancelled) f.down = false;
}

// t0 and t1 bound the part of the segment, from 0 to 1, that lies inside the box on the axes seen
// so far. From (0,0) to (4,0) against a box at (2,0) with half size 0.5, x leaves 0.375 to 0.625:
// a hit. Stopping at (1,0) gives t0 = 1.5 above t1 = 1: a miss. Touching an edge counts.
bool OilWiper::SegmentHitsBox(Engine::Vec2 from, Engine::Vec2 to, Engine::Vec2 centre, Engine::Vec2 half) {
    // Clips the segment against the box one axis at a time (Liang-Barsky).
    float t0 = 0, t1 = 1;
    const float d[2] = {to.x - from.x, to.y - from.y};
    const float p[2] = {from.x - centre.x, from.y - centre.y};
    const float h[2] = {half.x, half.y};
    for (int axis = 0; axis < 2; ++axis) {
        // No movement on this axis: dividing would blow up, so the start must already lie within
        // the box. A press, with both ends equal, takes this branch twice.
        if (std::fabs(d[axis]) < 1e-7f) {
            if (std::fabs(p[axis]) > h[axis]) return false;
            continue;
        }
        float a = (-h[axis] - p[axis]) / d[axis];
        float b = (h[axis] - p[axis]) / d[axis];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

void OilWiper::WipeAlong(Engine::World& world, Engine::Vec2 from, Engine::Vec2 to) {
    for (OilCollider* target : world.FindObjectsOfType<OilCollider>()) {
        if (target->Cleaned() || !target->IsActiveAndEnabled()) continue;
        const auto* box = target->GetComponent<Engine::BoxCollider2D>();
        if (!box || !box->Enabled()) continue;
        const Engine::Vec3 p = target->GetTransform().Position();
        const Engine::Vec2 centre{p.x + box->Offset().x, p.y + box->Offset().y};
        // Clean marks the target at once but its destruction waits for the end of the frame, so
        // the remaining pointers stay valid.
        if (SegmentHitsBox(from, to, centre, box->Size() * 0.5f)) target->Clean();
    }
}

}  // namespace Quillfin::Games::Green::CleanTheOil

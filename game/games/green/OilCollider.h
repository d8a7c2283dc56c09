#pragma once
// One invisible oil target of "CleanTheOil": a box of the grid that counts as wiped at the first touch.
#include "engine/core/Component.h"

namespace Quillfin::Games::Green::CleanTheOil {

/// Needs a BoxCollider2D (its box, offset included, is what a finger must cross). No fields.
class OilCollider : public Engine::Component {
public:
    /// A touch event of any phase crossed the target: the game is told once, and the target goes.
    void Clean();
    bool Cleaned() const { return _cleaned; }

private:
    bool _cleaned = false;
};

}  // namespace Quillfin::Games::Green::CleanTheOil

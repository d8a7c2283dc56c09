/*
 * Keeps one bit per finger that holds the area and turns those bits into the paint layer's input
 * switch and per-finger permissions. The bits are kept even when there is no usable layer. Calls
 * to the layer go through PaintManager(), which resolves it afresh, so one that has failed drops
 * out.
 */
#include "game/games/coloring/ColoringPart.h"

namespace Quillfin::Games::Coloring::Coloring {

namespace {
constexpr int kFingers = 3;
}

ColoringPart::ColoringPart(Engine::GameObject& area)
    : _paintManager(area.GetComponent<Engine::PaintLayer>()),
      _collider(area.GetComponent<Engine::Collider2D>()) {}

Engine::PaintLayer* ColoringPart::PaintManager() const {
    Engine::PaintLayer* paint = _paintManager.Get();
    return paint && !paint->Failed() ? paint : nullptr;
}

bool ColoringPart::IsReady() const {
    const Engine::PaintLayer* paint = PaintManager();
    return !paint || paint->IsInitialized();
}

void ColoringPart::Enable(int finger) {
    if (finger < 0 || finger >= kFingers) return;
    _fingers |= 1u << finger;
    Engine::PaintLayer* paint = PaintManager();
    if (!paint) return;
    paint->SetFingerAllowed(finger, true);
    paint->SetInputEnabled(true);
}

void ColoringPart::Disable(int finger) {
    if (finger < 0 || finger >= kFingers) return;
    // Fingers 0 and 2 together give 1 | 4 = 5; lifting finger 0 leaves 4, so input stays on until
    // finger 2 lifts too.
    _fingers &= ~(1u << finger);
    Engine::PaintLayer* paint = PaintManager();
    if (!paint) return;
    // The lifted finger's stroke ends whatever its number, so its next press starts a new line.
    paint->FinishStroke(finger);
    paint->SetFingerAllowed(finger, false);
    if (_fingers == 0) paint->SetInputEnabled(false);
}

void ColoringPart::DisableInput() {
    // Forgetting the fingers here lets a later Enable and Disable of one finger reach zero again.
    _fingers = 0;
    Engine::PaintLayer* paint = PaintManager();
    if (!paint) return;
    paint->SetInputEnabled(false);
    for (int f = 0; f < kFingers; ++f)
        paint->SetFingerAllowed(f, false);
}

}  // namespace Quillfin::Games::Coloring::Coloring

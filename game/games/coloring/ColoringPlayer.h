#pragma once
// The touch player of the colouring pages: each finger paints the area it began on.
#include "engine/physics/Collider2D.h"
#include "game/games/commons/Player.h"

namespace Quillfin::Games::Coloring::Coloring {

class ColoringController;

/// Up to three fingers; each holds the area (by its collider) that it began on, until it lifts. An area
/// paints while at least one finger holds it.
class ColoringPlayer : public Commons::Gameplay::Player<Engine::Collider2D> {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnInteraction(const Engine::PointerEventData& context, int touchId) override;

private:
    Engine::Ref<ColoringController> _coloringController;
};

}  // namespace Quillfin::Games::Coloring::Coloring

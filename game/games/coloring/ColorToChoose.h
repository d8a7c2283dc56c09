#pragma once
// A colour swatch drawn in the scene: touching it makes it the brush colour and moves the marker onto it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Quillfin::Games::Coloring::Coloring {

class ColoringController;

/// Its colour is its sprite's tint at start; the marker is the object tagged "Selection".
class ColorToChoose : public Engine::Component {
public:
    void SelectColor();
    Engine::Color GetColor() const { return _color; }

    void OnPointerDown(const Engine::PointerEventData&) override { SelectColor(); }
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Color _color = Engine::Color::White();
    Engine::Ref<ColoringController> _coloringController;
    Engine::Ref<Engine::GameObject> _selection;
};

}  // namespace Quillfin::Games::Coloring::Coloring

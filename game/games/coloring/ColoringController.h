#pragma once
// A colouring page: the child picks a colour and paints the picture's areas with a finger. No rounds, no
// end, no success: a plain scene component on the object tagged "GameController".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/coloring/ColoringPart.h"

namespace Quillfin::Games::Coloring::Coloring {

/// Waits until every area's paint layer is ready, switches them all off (an area paints only while a
/// finger that began on it is down), then lifts the curtain.
class ColoringController : public Engine::Component {
public:
    /// The area under a world point (the collider nearest the viewer), or null.
    ColoringPart* GetTouchedColoringPart(Engine::Vec3 touchPosition);
    /// The area whose collider is `collider`, or null.
    ColoringPart* PartFor(const Engine::Collider2D* collider);
    /// The brush colour of later strokes (nothing without a painting controller).
    void SetColor(Engine::Color color);
    void DisableAllColoringParts();

    /// Every area is ready and inert: the page takes strokes.
    bool Ready() const { return _ready; }
    const std::vector<ColoringPart>& Parts() const { return _coloringParts; }
    const std::vector<Engine::Ref<Engine::GameObject>>& PaintManagerObjects() const {
        return _paintManagerObjects;
    }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void InitializeColoringParts();
    bool AreColoringPartsReady() const;
    Engine::Routine WaitReadinessRoutine();

    std::vector<Engine::Ref<Engine::GameObject>> _paintManagerObjects;
    std::vector<ColoringPart> _coloringParts;
    bool _ready = false;
};

}  // namespace Quillfin::Games::Coloring::Coloring

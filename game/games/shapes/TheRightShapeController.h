#pragma once
// "TheRightShape": three different outlines; each shape goes to the outline of its kind.
#include <vector>

#include "engine/scene/Fields.h"
#include "game/games/shapes/ShapeGameController.h"

namespace Quillfin::Games::Shapes::Shapes {

class TheRightShapeController : public ShapeGameController {
public:
    /// The templates still to be shown, in order (tests read it).
    const std::vector<Engine::Ref<Engine::GameObject>>& ShapesToInstantiate() const {
        return _shapesToInstantiate;
    }

    void VisitFields(Engine::FieldVisitor& v) override {
        ShapeGameController::VisitFields(v);
        v.State("_shapesToInstantiate", _shapesToInstantiate);
    }

protected:
    void Start() override;
    void InstantiateShape() override;

private:
    void InstantiateGoalsAndChooseShapes();

    std::vector<Engine::Ref<Engine::GameObject>> _shapesToInstantiate;
};

}  // namespace Quillfin::Games::Shapes::Shapes

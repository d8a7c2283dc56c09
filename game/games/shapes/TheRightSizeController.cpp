/*
 * Plays the game in which one form is dealt in three sizes. Start() picks the form, places an
 * outline of it for each size and queues the sizes to come. InstantiateShape() takes the front
 * size and applies its tag, scale and voice to a new copy. Shape and outline take tag and ratio
 * from the same Sizes() entry, so a pair matches in both.
 */
#include "game/games/shapes/TheRightSizeController.h"

#include "game/games/shapes/Goal.h"
#include "game/games/shapes/Shape.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Shapes::Shapes {

const std::vector<SizeNTag>& TheRightSizeController::Sizes() {
    // The index is shared with GoalsPositions(): entry 0 (0.3) stands at x = -4, entry 2 (1.0) at
    // x = 4.
    static const std::vector<SizeNTag> sizes{{"Tag1", 0.3f, Audio::AudioIdentifier::Small},
                                             {"Tag2", 0.6f, Audio::AudioIdentifier::Medium},
                                             {"Tag3", 1.0f, Audio::AudioIdentifier::Large}};
    return sizes;
}

void TheRightSizeController::Start() {
    _shape = Utils::ObjectsHelper::ChooseRandomObject(_possibleShapes);
    InstantiateGoals();
    _sizesToInstantiate = Utils::ObjectsHelper::DispatchAndRandomizeObjects(Sizes(), Goal());
    ShapeGameController::Start();
}

void TheRightSizeController::InstantiateGoals() {
    Engine::GameObject* shape = _shape.Get();
    if (!shape) return;
    Engine::GameObject* outline = GoalTemplateWithTag(shape->Tag());
    if (!outline) return;
    const std::vector<Engine::Vec3>& positions = GoalsPositions();
    for (size_t i = 0; i < positions.size(); ++i) {
        Engine::GameObject& placed = Place(*outline, positions[i]);
        if (i >= Sizes().size()) continue;
        // Replaces the form's tag, which all the copies share, with one that tells the sizes
        // apart.
        placed.SetTag(Sizes()[i].Tag);
        if (Shapes::Goal* goal = placed.GetComponent<Shapes::Goal>()) {
            goal->ChangeShapeScale(Sizes()[i].SizeRatio);
            AddGoal(placed);
        }
    }
}

void TheRightSizeController::InstantiateShape() {
    Engine::GameObject* original = _shape.Get();
    if (!original) return;
    // Each deal scales a fresh copy because ChangeShapeScale() multiplies: 0.3 and then 0.6 on one
    // object would give 0.18.
    Engine::GameObject& copy = Place(*original, StartPosition);
    if (!_sizesToInstantiate.empty()) {
        const SizeNTag size = _sizesToInstantiate.front();
        _sizesToInstantiate.erase(_sizesToInstantiate.begin());
        copy.SetTag(size.Tag);
        if (Shape* shape = copy.GetComponent<Shape>()) {
            shape->ChangeShapeScale(size.SizeRatio);
            shape->AudioIdentifier = size.AudioIdentifier;
        }
    }
    AimHelp(copy);
}

}  // namespace Quillfin::Games::Shapes::Shapes

/*
 * Plays the game in which one form is dealt in several colours. Start() picks the form, places its
 * outlines and gives each a different entry of _colors; the entries used become the queue
 * _colorsToInstantiate. Each InstantiateShape() takes the front entry and puts its tag, voice and
 * tint on a fresh copy. The same tag on shape and outline is what pairs them.
 */
#include "game/games/shapes/TheRightColorController.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "game/games/shapes/Goal.h"
#include "game/games/shapes/Shape.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Shapes::Shapes {

void ColorNTag::VisitFields(Engine::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("Tag", Tag);
    v.Field("Color", Color);
    v.Field("AudioIdentifier", AudioIdentifier);
}

void TheRightColorController::VisitFields(Engine::FieldVisitor& v) {
    ShapeGameController::VisitFields(v);
    v.Field("Colors", _colors);
    v.State("_colorsToInstantiate", _colorsToInstantiate);
    v.State("_shape", _shape);
}

void TheRightColorController::Start() {
    // The order matters: the goals need _shape to find their outline, the colours need the placed
    // goals, and the base Start() comes last because it schedules the first InstantiateShape().
    _shape = Utils::ObjectsHelper::ChooseRandomObject(_possibleShapes);
    InstantiateGoals();
    ChooseColors();
    ShapeGameController::Start();
}

void TheRightColorController::InstantiateGoals() {
    Engine::GameObject* shape = _shape.Get();
    if (!shape) return;
    // Looked up by the template's own tag; ChooseColors() later replaces that tag on the placed
    // copies only.
    Engine::GameObject* outline = GoalTemplateWithTag(shape->Tag());
    if (!outline) return;
    for (const Engine::Vec3& position : GoalsPositions())
        AddGoal(Place(*outline, position));
}

void TheRightColorController::ChooseColors() {
    std::vector<ColorNTag> pool = _colors;
    std::vector<ColorNTag> chosen;
    for (const Engine::Ref<Shapes::Goal>& goalRef : _goals) {
        if (pool.empty()) break;
        const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
        const ColorNTag color = pool[index];
        // A drawn colour leaves the pool, so two goals never share an entry: with six colours the
        // three draws are made from 6, 5 and 4.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        if (Shapes::Goal* goal = goalRef.Get()) {
            goal->GetGameObject().SetTag(color.Tag);
            goal->ChangeGoalColor(color.Color);
            goal->ChangeParticlesColor(color.Color);
        }
        chosen.push_back(color);
    }
    _colorsToInstantiate = Utils::ObjectsHelper::DispatchAndRandomizeObjects(chosen, Goal());
}

void TheRightColorController::InstantiateShape() {
    Engine::GameObject* original = _shape.Get();
    if (!original) return;
    Engine::GameObject& copy = Place(*original, StartPosition);
    if (!_colorsToInstantiate.empty()) {
        // Copied, not referenced, because the erase below would leave a reference to the front
        // entry invalid.
        const ColorNTag color = _colorsToInstantiate.front();
        _colorsToInstantiate.erase(_colorsToInstantiate.begin());
        copy.SetTag(color.Tag);
        if (Shape* shape = copy.GetComponent<Shape>()) shape->AudioIdentifier = color.AudioIdentifier;
        if (auto* sprite = copy.GetComponentInChildren<Engine::SpriteRenderer>(false))
            sprite->SetColor(color.Color);
    }
    AimHelp(copy);
}

}  // namespace Quillfin::Games::Shapes::Shapes

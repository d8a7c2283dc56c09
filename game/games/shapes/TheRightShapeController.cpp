/*
 * Plays the game in which the outlines differ in form. Start() places randomly drawn outlines and
 * queues the shapes that can go on them; InstantiateShape() then deals from the front of that
 * queue. Tags are not rewritten here: shape and outline pair by the tags of their templates.
 */
#include "game/games/shapes/TheRightShapeController.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Shapes::Shapes {

void TheRightShapeController::Start() {
    InstantiateGoalsAndChooseShapes();
    ShapeGameController::Start();
}

void TheRightShapeController::InstantiateGoalsAndChooseShapes() {
    // Draws from a copy, so _possibleGoals stays whole. What remains after the loop is the
    // outlines not on screen, which the filter below relies on: of five outlines, three are placed
    // and two remain.
    std::vector<Engine::Ref<Engine::GameObject>> pool = _possibleGoals;
    for (const Engine::Vec3& position : GoalsPositions()) {
        if (pool.empty()) break;
        const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
        Engine::GameObject* outline = pool[index].Get();
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        if (outline) AddGoal(Place(*outline, position));
    }
    // Shapes whose outline was left out could never be placed.
    std::vector<Engine::Ref<Engine::GameObject>> onOffer;
    for (const Engine::Ref<Engine::GameObject>& shapeRef : _possibleShapes) {
        const Engine::GameObject* shape = shapeRef.Get();
        if (!shape) continue;
        const bool leftOut = std::any_of(
            pool.begin(), pool.end(),
            [&](const Engine::Ref<Engine::GameObject>& g) { return g && g->Tag() == shape->Tag(); });
        if (!leftOut) onOffer.push_back(shapeRef);
    }
    // Must be filled before the base Start(), which schedules the first deal from it.
    _shapesToInstantiate = Utils::ObjectsHelper::DispatchAndRandomizeObjects(onOffer, Goal());
}

void TheRightShapeController::InstantiateShape() {
    if (_shapesToInstantiate.empty()) return;
    Engine::GameObject* original = _shapesToInstantiate.front().Get();
    _shapesToInstantiate.erase(_shapesToInstantiate.begin());
    if (!original) return;
    AimHelp(Place(*original, StartPosition));
}

}  // namespace Quillfin::Games::Shapes::Shapes

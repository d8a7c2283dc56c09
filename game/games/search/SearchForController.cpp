/*
 * Hides a random choice of objects when the scene starts, then hands out the slots of the row one
 * by one as the objects are touched. Start fixes the count that both the score and the end depend
 * on, so a call to GetNextShadow before it gives null. The hand-out of the last slot raises the
 * end flag and starts the routine that waits and closes the game.
 */
#include "game/games/search/SearchForController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/shell/GamesHelper.h"

namespace Quillfin::Games::SearchFor {

void SearchForController::VisitFields(Engine::FieldVisitor& v) {
    GameController::VisitFields(v);
    v.Field("_positions", _positions);
    v.Field("_shadows", _shadows);
    v.Field("_objectsTemplates", _objectsTemplates);
    v.State("_nextShadowIndex", _nextShadowIndex);
    v.State("NbObjects", _nbObjects);
    // Worked out from the two counters, not stored: 6 objects with 2 slots taken give 4.
    v.State("Score", [this] { return _nbObjects - _nextShadowIndex; });
    v.State("GameEnded", _gameEnded);
    v.State("_objects", _objects);
}

void SearchForController::Start() {
    GetGameInformations();
    std::vector<Engine::GameObject*> templates;
    for (const auto& t : _objectsTemplates)
        if (Engine::GameObject* o = t.Get()) templates.push_back(o);
    std::vector<Engine::Vec3> positions = _positions;
    if (templates.empty() || positions.empty() || _shadows.empty()) return;
    for (size_t shadow = 0; shadow < _shadows.size() && !templates.empty() && !positions.empty(); ++shadow) {
        const auto t = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(templates.size())));
        const auto p = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(positions.size())));
        Engine::GameObject* original = templates[t];
        Engine::GameObject& copy =
            Engine::Instantiate(*original, positions[p], original->GetTransform().Rotation());
        copy.SetActive(true);
        _objects.emplace_back(&copy);
        // Neither pick can come up twice, and the shortest of the three lists ends the loop: 3
        // templates for 6 slots make 3 turns.
        templates.erase(templates.begin() + static_cast<std::ptrdiff_t>(t));
        positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(p));
    }
    // Only the slots that can be filled are shown: with fewer objects than slots the row would never fill
    // and the game would never end.
    _nbObjects = static_cast<int>(_objects.size());
    for (size_t i = static_cast<size_t>(_nbObjects); i < _shadows.size(); ++i)
        if (Engine::GameObject* extra = _shadows[i].Get()) extra->SetActive(false);
}

Engine::GameObject* SearchForController::GetNextShadow() {
    // _nbObjects is at most the number of slots, so this bound also keeps the index below inside
    // the row.
    if (_shadows.empty() || _nextShadowIndex >= _nbObjects) return nullptr;
    Engine::GameObject* shadow = _shadows[static_cast<size_t>(_nextShadowIndex)].Get();
    if (!shadow) return nullptr;
    ++_nextShadowIndex;
    // Taking the sixth of 6 slots ends the game while its object is still in flight; the flag
    // keeps the routine to one start.
    if (_nextShadowIndex >= _nbObjects && !_gameEnded) {
        _gameEnded = true;
        StartRoutine(EndGameRoutine());
    }
    return shadow;
}

Engine::Routine SearchForController::EndGameRoutine() {
    co_await Engine::Wait(Utils::GamesHelper::EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::SearchFor

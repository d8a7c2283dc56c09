#pragma once
// The search games (the egg hunt): objects hidden at random places, a row of slots to fill; each object
// touched flies to the next slot, which fades as it lands.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/GameController.h"

namespace Quillfin::Games::SearchFor {

/// Hides min(shadows, positions, templates) objects, one template each at its own position, and shows only
/// that many slots: the game ends 2.5 s after the last hidden object takes its slot, once.
class SearchForController : public Commons::GameController {
public:
    /// The next free slot, in the slots' order, and takes it; null when there is none left.
    Engine::GameObject* GetNextShadow();
    void Next() override {}

    /// Objects hidden at start (the slots in play).
    int NbObjects() const { return _nbObjects; }
    int NextShadowIndex() const { return _nextShadowIndex; }
    bool GameEnded() const { return _gameEnded; }
    /// The hidden objects, in the order they were placed.
    const std::vector<Engine::Ref<Engine::GameObject>>& Objects() const { return _objects; }
    const std::vector<Engine::Ref<Engine::GameObject>>& Shadows() const { return _shadows; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Routine EndGameRoutine();

    std::vector<Engine::Vec3> _positions;
    std::vector<Engine::Ref<Engine::GameObject>> _shadows;
    std::vector<Engine::Ref<Engine::GameObject>> _objectsTemplates;
    std::vector<Engine::Ref<Engine::GameObject>> _objects;
    int _nextShadowIndex = 0;
    int _nbObjects = 0;
    bool _gameEnded = false;
};

}  // namespace Quillfin::Games::SearchFor

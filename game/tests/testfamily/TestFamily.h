#pragma once
// The test family's one game: a pearl on the sea floor; touching it wins.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/games/commons/GameController.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::TestFamily {

class TestFamilyGame : public Commons::GameController {
public:
    void Next() override;
    bool Won() const { return _won; }

private:
    bool _won = false;
};

/// The pearl: a touch on it is the game's one step.
class TestFamilyPearl : public Engine::Component {
public:
    void OnPointerDown(const Engine::PointerEventData& event) override;
    void VisitFields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<TestFamilyGame> _game;
};

/// Registers the game and the pearl.
void RegisterTestFamily(Engine::ComponentRegistry& registry);
/// --check-assets: a pearl in a scene file names its game.
void AddTestFamilyChecks();

}  // namespace Quillfin::Games::TestFamily

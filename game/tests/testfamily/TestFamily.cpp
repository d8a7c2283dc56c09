#include "game/tests/testfamily/TestFamily.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::TestFamily {

void TestFamilyGame::Next() {
    if (_won) return;
    _won = true;
    EndGame();
}

void TestFamilyPearl::OnPointerDown(const Engine::PointerEventData&) {
    if (TestFamilyGame* game = _game.Get()) game->Next();
}

void TestFamilyPearl::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_game", _game);
}

void RegisterTestFamily(Engine::ComponentRegistry& registry) {
    registry.Register<TestFamilyGame>("TestFamilyGame");
    registry.Register<TestFamilyPearl>("TestFamilyPearl");
}

}  // namespace Quillfin::Games::TestFamily

/*
 * Turns a touch on the pearl into the game's single winning step and registers both components
 * under the type names scenes use. The pearl exposes its link to the game as `_game`, the key the
 * asset check looks for in scene files, so that name must stay the same in both places.
 */
#include "game/tests/testfamily/TestFamily.h"

#include "engine/scene/AssetCheck.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::TestFamily {

void TestFamilyGame::Next() {
    // Later touches stop here, so EndGame runs once; the flag is set before that call so a nested
    // Next would also return.
    if (_won) return;
    _won = true;
    EndGame();
}

void TestFamilyPearl::OnPointerDown(const Engine::PointerEventData&) {
    // A touch is ignored while the reference yields no game.
    if (TestFamilyGame* game = _game.Get()) game->Next();
}

void TestFamilyPearl::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_game", _game);
}

void RegisterTestFamily(Engine::ComponentRegistry& registry) {
    registry.Register<TestFamilyGame>("TestFamilyGame");
    registry.Register<TestFamilyPearl>("TestFamilyPearl");
}

void AddTestFamilyChecks() {
    Engine::AssetCheck::AddChecker("scenes", [](const std::string& file, const nlohmann::json& document,
                                                Engine::AssetProblems& problems) {
        const nlohmann::json* objects = document.contains("objects") ? &document["objects"] : nullptr;
        if (!objects || !objects->is_array()) return;
        for (const nlohmann::json& object : *objects) {
            if (!object.is_object() || !object.contains("components") || !object["components"].is_array())
                continue;
            for (const nlohmann::json& component : object["components"]) {
                if (!component.is_object() || component.value("type", "") != "TestFamilyPearl") continue;
                const nlohmann::json* fields = component.contains("fields") ? &component["fields"] : nullptr;
                // Absent or non-object `fields` count as a missing `_game` too.
                if (!fields || !fields->is_object() || !fields->contains("_game"))
                    problems.push_back({file, object.value("name", ""), "TestFamilyPearl", "_game",
                                        "the pearl names no game"});
            }
        }
    });
}

}  // namespace Quillfin::Games::TestFamily

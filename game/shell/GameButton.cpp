/*
 * Start shows the badge if the data controller counts the game as new; a click hides it, clears
 * that mark and loads the game.
 */
#include "game/shell/GameButton.h"

#include "engine/scene/Fields.h"
#include "game/data/DataController.h"
#include "game/shell/GamesHelper.h"

namespace Quillfin::UI {

void GameButton::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_gameName", _gameName);
    v.Field("_new", _new);
}

void GameButton::Start() {
    Engine::GameObject* badge = _new.Get();
    if (!badge) return;
    const auto* data = Data::DataController::Instance();
    badge->SetActive(data && data->NewGame(_gameName));
}

void GameButton::OnClick() {
    // Only a badge on show leads to a store, so a second click writes nothing.
    if (Engine::GameObject* badge = _new.Get(); badge && badge->ActiveSelf()) {
        badge->SetActive(false);
        if (auto* data = Data::DataController::Instance()) data->SetNewGame(_gameName, false);
    }
    if (!_gameName.empty()) Utils::GamesHelper::LoadGame(_gameName);
}

}  // namespace Quillfin::UI

/*
 * Learns the game's id and success count at start, then brings the stored data, that count and the
 * achievement badge up to date when a game is won. Derived games decide when to call EndGame,
 * which stores the success before it opens the congratulations. The congratulations open even when
 * the success could not be stored.
 */
#include "game/games/commons/GameController.h"

#include "engine/scene/Fields.h"
#include "game/data/DataController.h"
#include "game/progress/AchievementsController.h"
#include "game/progress/ProgressMenuController.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/UIController.h"

namespace Quillfin::Games::Commons {

void GameController::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_achievementSubMenu", _achievementSubMenu);
    v.State("Successes", _successes);
    v.State("_gameName", _gameName);
}

void GameController::Start() {
    GetGameInformations();
}

// The id comes first because the count is looked up by it, and the badge last because it relies on
// that count.
void GameController::GetGameInformations() {
    _gameName = Utils::GamesHelper::GetGameName();
    _successes = Utils::GamesHelper::GetSuccessesForGame(_gameName);
    UpdateAchievementBadge();
}

void GameController::Notify(float time) {
    StartRoutine(NotifyRoutine(time));
}

Engine::Routine GameController::NotifyRoutine(float time) {
    co_await Engine::Wait(time);
}

// The count goes up first so that the panel gets the new one: after 4 earlier wins it is opened
// with 5. Without the data controller or the game's entry it gets the old count.
void GameController::EndGame() {
    IncrementGameSuccesses();
    if (UI::UIController* ui = UI::UIController::Instance()) ui->OpenCongrats(_successes);
}

void GameController::IncrementGameSuccesses() {
    Data::DataController* data = Data::DataController::Instance();
    if (!data) return;
    Data::GameData* game = data->Games().Find(_gameName);
    if (!game) return;
    game->IncrementSuccesses();
    data->SaveGameSuccesses(_gameName, true);
    // Read back from the table: the count stays put at its largest value.
    _successes = game->Successes();
    UpdateAchievementBadge();
    // Checked last, once the new success is in the table and saved.
    if (auto* achievements = Achievements::AchievementsController::Instance())
        achievements->CheckChallenges(false);
}

void GameController::UpdateAchievementBadge() {
    // The reference names the sub-menu's object; its controller reads Successes, so the count is set first.
    Engine::GameObject* subMenu = _achievementSubMenu.Get();
    using UI::SubMenu::Achievements::ProgressMenuController;
    if (auto* menu = subMenu ? subMenu->GetComponentInChildren<ProgressMenuController>(true) : nullptr)
        menu->UpdateAchievement();
}

}  // namespace Quillfin::Games::Commons

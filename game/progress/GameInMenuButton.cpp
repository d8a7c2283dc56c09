/*
 * Drives a game's button in a menu, with the button's game id as the key for each lookup. At start
 * the game's success count picks a level, whose shell becomes the picture, and the stored mark
 * decides whether the badge shows. A click clears the mark and then starts the game.
 */
#include "game/progress/GameInMenuButton.h"

#include "engine/scene/Fields.h"
#include "game/data/DataController.h"
#include "game/progress/AchievementsController.h"
#include "game/shell/GamesHelper.h"

namespace Quillfin::UI {

void GameInMenuButton::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_gameName", _gameName);
    v.Field("_achievementSprite", _achievementSprite);
    v.Field("_new", _new);
}

void GameInMenuButton::Start() {
    UpdateAchievement();
    UpdateNewStatus();
}

void GameInMenuButton::UpdateAchievement() {
    const auto* achievements = Achievements::AchievementsController::Instance();
    Engine::UIImage* image = _achievementSprite.Get();
    if (!achievements || !image) return;
    const int successes = Utils::GamesHelper::GetSuccessesForGame(_gameName);
    if (const Achievements::Achievement* level = achievements->GetAchievement(successes))
        image->SetSprite(level->Shell);
}

void GameInMenuButton::UpdateNewStatus() {
    Engine::GameObject* badge = _new.Get();
    if (!badge) return;
    const auto* data = Data::DataController::Instance();
    // Without a data controller the badge is hidden, and NewGameChecked then returns early.
    badge->SetActive(data && data->NewGame(_gameName));
}

void GameInMenuButton::NewGameChecked() {
    // A game without a shown badge keeps its stored mark untouched.
    Engine::GameObject* badge = _new.Get();
    if (!badge || !badge->ActiveSelf()) return;
    badge->SetActive(false);
    if (auto* data = Data::DataController::Instance()) data->SetNewGame(_gameName, false);
}

void GameInMenuButton::OnClick() {
    // The mark goes first, so it is cleared before loading begins; an empty id loads nothing.
    NewGameChecked();
    if (!_gameName.empty()) Utils::GamesHelper::LoadGame(_gameName);
}

}  // namespace Quillfin::UI

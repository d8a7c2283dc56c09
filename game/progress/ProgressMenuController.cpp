/*
 * Adds a game's level to the basic sub-menu: the success count picks an achievement, which
 * supplies the crown's sprite and the sound played on opening. UpdateAchievement keeps a copy of
 * the last achievement found, and OpenSubMenu speaks from that copy without looking it up again.
 */
#include "game/progress/ProgressMenuController.h"

#include "engine/scene/Fields.h"
#include "game/audio/SoundController.h"
#include "game/games/commons/GameController.h"
#include "game/progress/AchievementsController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::UI::SubMenu::Achievements {

void ProgressMenuController::VisitFields(Engine::FieldVisitor& v) {
    SubMenuController::VisitFields(v);
    v.Field("_slider", _slider);
    v.Field("_buttonCrown", _buttonCrown);
}

void ProgressMenuController::InitializeVariables() {
    _gameController = Utils::ObjectsHelper::GetGameController<Games::Commons::GameController>();
}

void ProgressMenuController::UpdateAchievement() {
    // The game controller may have been created after this menu; look again when it was not found.
    if (!_gameController) InitializeVariables();
    const Games::Commons::GameController* game = _gameController.Get();
    const auto* achievements = Quillfin::Achievements::AchievementsController::Instance();
    if (!game || !achievements) return;
    const Quillfin::Achievements::Achievement* level = achievements->GetAchievement(game->Successes());
    // A count without an entry keeps the earlier crown, slider and copy.
    if (!level) return;
    _achievement = *level;
    _hasAchievement = true;
    if (Engine::UIImage* crown = _buttonCrown.Get()) crown->SetSprite(level->Shell);
    // The slider takes the raw count, not a ratio: 7 successes set the value 7, so its range must
    // be in successes.
    if (Engine::Slider* slider = _slider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(game->Successes()));
}

void ProgressMenuController::OpenSubMenu(bool open, bool uiSoundEffect) {
    SubMenuController::OpenSubMenu(open, uiSoundEffect);
    // The base Awake closes the panel through this override, and the test of open keeps that
    // silent.
    if (!open || !_hasAchievement) return;
    if (auto* sound = Audio::SoundController::Instance())
        sound->PlayAudio(_achievement.AudioIdentifier, false);
}

}  // namespace Quillfin::UI::SubMenu::Achievements

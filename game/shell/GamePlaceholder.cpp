#include "game/shell/GamePlaceholder.h"

#include <string>

#include "engine/scene/Fields.h"
#include "game/shell/Animations.h"
#include "game/shell/GameNames.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/UIController.h"

namespace Quillfin::UI {

void GamePlaceholder::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_title", _title);
    v.Field("_picture", _picture);
    v.Field("_successes", _successes);
    v.Field("_axolotl", _axolotl);
}

void GamePlaceholder::Start() {
    const std::string game = Utils::GamesHelper::GetGameName();
    if (Engine::UIText* title = _title.Get()) Utils::GameNames::ShowName(*title, game);
    if (Engine::UIImage* picture = _picture.Get()) picture->SetSprite({Utils::GameNames::Sprite(game)});
    ShowSuccesses();
    if (UIController* ui = UIController::Instance()) ui->SceneLoaded();
}

void GamePlaceholder::Celebrate() {
    // A cheer and nothing more: a success is counted by a game's end, which also runs the challenge check
    // and the congratulations; storing one here would unlock outfits unannounced for a game not played.
    if (Engine::Animator* axolotl = _axolotl.Get())
        axolotl->SetTrigger(std::string(Utils::Animations::Happy));
}

void GamePlaceholder::ShowSuccesses() {
    if (Engine::UIText* text = _successes.Get())
        text->SetText(
            std::to_string(Utils::GamesHelper::GetSuccessesForGame(Utils::GamesHelper::GetGameName())));
}

}  // namespace Quillfin::UI

#pragma once
// The progress sub-menu of a game screen: the game's level as a crown, its count on a slider, the level said.
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "game/progress/Achievement.h"
#include "game/progress/SubMenuController.h"

namespace Quillfin::Games::Commons {
class GameController;
}

namespace Quillfin::UI::SubMenu::Achievements {

/// `_slider` and `_buttonCrown` are set in the scene and may be empty; the game controller is the scene's.
class ProgressMenuController : public SubMenuController {
public:
    /// Shows the level of the game's count; called by the game controller at start and after each success.
    void UpdateAchievement();
    /// The base behaviour; opening also says the level shown, once one was found.
    void OpenSubMenu(bool open, bool uiSoundEffect) override;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void InitializeVariables() override;

private:
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::UIImage> _buttonCrown;
    Engine::Ref<Games::Commons::GameController> _gameController;
    // A copy: the level list is configuration and does not change while a scene runs.
    bool _hasAchievement = false;
    Quillfin::Achievements::Achievement _achievement;
};

}  // namespace Quillfin::UI::SubMenu::Achievements

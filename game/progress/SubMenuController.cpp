/*
 * Opens and closes a panel, raising its canvas while open. The panel's own active flag is the only
 * record of the state, so the toggle stays right even if other code shows or hides the panel.
 */
#include "game/progress/SubMenuController.h"

#include "engine/scene/Fields.h"
#include "game/audio/SoundController.h"

namespace Quillfin::UI::SubMenu {

void SubMenuController::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_canvas", _canvas);
    v.Field("_subMenu", _subMenu);
}

void SubMenuController::Awake() {
    // Lookups come first, because closing the panel calls the virtual OpenSubMenu, whose override
    // may use them.
    InitializeVariables();
    InitializeSubMenu();
}

bool SubMenuController::IsOpen() const {
    const Engine::GameObject* panel = _subMenu.Get();
    return panel && panel->ActiveSelf();
}

void SubMenuController::OpenSubMenu(bool open, bool uiSoundEffect) {
    if (uiSoundEffect) PlayUISoundEffect();
    if (Engine::Canvas* canvas = _canvas.Get())
        canvas->SetSortingOrder(open ? ActiveSortingOrder : DefaultSortingOrder);
    if (Engine::GameObject* panel = _subMenu.Get()) panel->SetActive(open);
}

void SubMenuController::OnClickOnButton() {
    OpenSubMenu(!IsOpen(), true);
}

void SubMenuController::PlayUISoundEffect() {
    if (auto* sound = Audio::SoundController::Instance()) sound->PlayAudio(Audio::AudioIdentifier::UI, false);
}

}  // namespace Quillfin::UI::SubMenu

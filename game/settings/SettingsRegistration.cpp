/*
 * Connects the names used in scene files to component types and to the member functions that
 * action lists can call. The one function here fills the registry it is given and keeps no state.
 * Register names a type and Method names a function on a type, so components that work through
 * lifecycle callbacks or are driven by other components appear without methods.
 */
#include "game/settings/SettingsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/settings/HelpPages.h"
#include "game/settings/LanguageController.h"
#include "game/settings/LanguageRadioButton.h"
#include "game/settings/ProgressBoard.h"
#include "game/settings/SecurityAnswer.h"
#include "game/settings/SettingsMenuController.h"
#include "game/settings/StorageInfo.h"
#include "game/settings/UISecurity.h"
#include "game/settings/VolumeController.h"
#include "game/settings/YourNameController.h"
#include "game/settings/YourNameInText.h"
#include "game/shell/UIController.h"
#include "game/shell/UIHandler.h"

namespace Quillfin::UI::Settings {

void RegisterSettingsComponents(Engine::ComponentRegistry& r) {
    using Security::SecurityAnswer;
    using Security::UISecurity;
    // The box needs no methods here: UISecurity reaches the boxes through _answers and drives them
    // directly.
    r.Register<SecurityAnswer>("SecurityAnswer");
    r.Register<UISecurity>("UISecurity");
    // The digit is an argument of the call, so the number keys can share this one entry.
    r.Method<UISecurity>("OnClickOnNumber", &UISecurity::OnClickOnNumber);
    r.Method<UISecurity>("OnRemove", &UISecurity::OnRemove);
    r.Method<UISecurity>("OnCancel", &UISecurity::OnCancel);
    r.Method<UISecurity>("OnClose", &UISecurity::OnClose);
    // UIController and UIHandler gain methods here without a Register call. OpenHelp is entered
    // once for each of the two types.
    r.Method<UIController>("OpenHelp", &UIController::OpenHelp);
    r.Method<UIController>("CloseUISecurityWithSoundEffect", &UIController::CloseUISecurityWithSoundEffect);
    r.Method<UIHandler>("OpenHelp", &UIHandler::OpenHelp);

    r.Register<VolumeController>("VolumeController");
    // These three take no value, because each reads its own slider when called.
    r.Method<VolumeController>("UpdateMusicVolume", &VolumeController::UpdateMusicVolume);
    r.Method<VolumeController>("UpdateSoundEffectsVolume", &VolumeController::UpdateSoundEffectsVolume);
    r.Method<VolumeController>("UpdateVoicesVolume", &VolumeController::UpdateVoicesVolume);
    r.Method<VolumeController>("OnClickOnSetting", &VolumeController::OnClickOnSetting);
    r.Register<LanguageController>("LanguageController");
    r.Register<LanguageRadioButton>("LanguageRadioButton");
    r.Method<LanguageRadioButton>("OnValueChanged", &LanguageRadioButton::OnValueChanged);
    r.Method<LanguageRadioButton>("SetRadioButtonOn", &LanguageRadioButton::SetRadioButtonOn);
    r.Register<YourNameController>("YourNameController");
    // Awake already attaches both functions to the input field's events; binding them to the same
    // events in a scene too would run them twice.
    r.Method<YourNameController>("SaveName", &YourNameController::SaveName);
    r.Method<YourNameController>("OnSelect", &YourNameController::OnSelect);
    // Updates itself in OnEnable and LateUpdate, so Refresh has no entry.
    r.Register<YourNameInText>("YourNameInText");
    r.Register<SettingsMenuController>("SettingsMenuController");

    r.Register<Help::ProgressBoard>("ProgressBoard");
    r.Method<Help::ProgressBoard>("ShowMenu", &Help::ProgressBoard::ShowMenu);
    r.Method<Help::ProgressBoard>("ShowIntroduction", &Help::ProgressBoard::ShowIntroduction);
    r.Method<Help::ProgressBoard>("HideIntroduction", &Help::ProgressBoard::HideIntroduction);
    r.Register<Help::HelpPages>("HelpPages");
    r.Method<Help::HelpPages>("ShowPage", &Help::HelpPages::ShowPage);
    r.Register<Help::StorageInfo>("StorageInfo");
}

}  // namespace Quillfin::UI::Settings

// UIController: the general pop-up and the congratulating axolotl's outfits.
#include "game/progress/WardrobeAxolotl.h"
#include "game/shell/LocalizationHelper.h"
#include "game/shell/LongLivedPanels.h"
#include "game/shell/PanelAudio.h"
#include "game/shell/PopUp.h"
#include "game/shell/UIController.h"

namespace Quillfin::UI {

// Looks the text up once, at opening, then hands the finished string to OpenPopUpWithMessage,
// which does the showing.
void UIController::OpenPopUp(std::string_view tableReference, std::string_view tableEntryReference,
                             Audio::AudioIdentifier soundEffect, PopUpSprite sprite,
                             std::function<void()> action) {
    std::optional<std::string> message =
        Utils::LocalizationHelper::GetLocalizedString(tableReference, tableEntryReference);
    // A text that cannot be found shows nothing and plays nothing.
    if (!message) return;
    OpenPopUpWithMessage(std::move(*message), soundEffect, sprite, std::move(action));
}

// Takes text that is already resolved, so a caller with a composed message can skip the string
// tables.
void UIController::OpenPopUpWithMessage(std::string message, Audio::AudioIdentifier soundEffect,
                                        PopUpSprite sprite, std::function<void()> action) {
    LongLivedPanels* panels = Panels();
    PopUp* popup = panels ? panels->Popup() : nullptr;
    // Checked before the sound, so that without a pop-up to show nothing is heard either.
    if (!popup) return;
    Utils::PanelAudio::PlaySoundEffect(soundEffect);
    popup->SetText(std::move(message));
    popup->SetImage(sprite);
    // Set on every opening, even with an empty action, so that closing this pop-up does not run
    // the one given to an earlier pop-up.
    popup->SetAction(std::move(action));
    // Activated last, once text, image and action are in place.
    popup->GetGameObject().SetActive(true);
}

void UIController::ClosePopUp() {
    LongLivedPanels* panels = Panels();
    PopUp* popup = panels ? panels->Popup() : nullptr;
    if (!popup) return;
    PlayUISoundEffect();
    // The action runs while the pop-up is still active; hiding it is the last step.
    popup->ExecuteAction();
    popup->GetGameObject().SetActive(false);
}

void UIController::UpdateOutfits() {
    LongLivedPanels* panels = Panels();
    Engine::GameObject* axolotl = panels ? panels->Axolotl() : nullptr;
    if (auto* wardrobe = axolotl ? axolotl->GetComponent<Games::Wardrobe::WardrobeAxolotl>() : nullptr)
        wardrobe->UpdateOutfitsFromDataController();
}

}  // namespace Quillfin::UI

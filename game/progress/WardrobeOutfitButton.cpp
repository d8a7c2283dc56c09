/*
 * Links one toggle of the wardrobe screen to its outfit record and passes the child's choice on.
 * Awake finds the toggle and the record, then sets the lock and badge from them, so the wardrobe
 * data must be loaded before the screen opens. Switching the toggle on clears the badge and calls
 * the wardrobe controller, while touching the lock clears the badge and opens the challenge
 * pop-up.
 */
#include "game/progress/WardrobeOutfitButton.h"

#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/progress/ChallengePopUp.h"
#include "game/progress/WardrobeController.h"
#include "game/progress/WardrobeDataController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Wardrobe {

void WardrobeOutfitButton::VisitFields(Engine::FieldVisitor& v) {
    v.Field("Name", Name);
    v.Field("_new", _new);
    v.Field("_challengeLock", _challengeLock);
}

void WardrobeOutfitButton::Awake() {
    _gameController = Utils::ObjectsHelper::GetGameController<WardrobeController>();
    _toggle = GetGameObject().GetComponent<Engine::Toggle>();
    if (Engine::Toggle* toggle = _toggle.Get()) {
        // Only switching on is a choice; the row's other toggles going off are not.
        Engine::Ref<WardrobeOutfitButton> self(this);
        // The listener holds a Ref rather than a bare pointer, so a call after this button is gone
        // finds null and does nothing.
        toggle->onValueChanged.push_back([self](bool on) {
            if (WardrobeOutfitButton* button = self.Get(); button && on) button->OnClick();
        });
    }
    // The record has to be fetched before UpdateLocked and the pop-up search below, as both read
    // it.
    GetOutfitFromDataController();
    UpdateLocked();
    UpdateNewStatus();
    if (_outfit && _outfit->LockType == WardrobeOutfitLockType::Challenge) {
        // The pop-up waits hidden in the scene.
        for (ChallengePopUp* popup : GetWorld().FindObjectsOfType<ChallengePopUp>(true)) {
            _challengePopUp = popup;
            break;
        }
    }
}

void WardrobeOutfitButton::GetOutfitFromDataController() {
    WardrobeDataController* data = WardrobeDataController::Instance();
    // This points into the controller's outfit list, so it holds only as long as the groups are
    // not replaced.
    _outfit = data ? data->GetOutfitFromName(OutfitType(), Name) : nullptr;
}

// Without a record, the lock and the toggle stay as the scene set them. An outfit that is locked
// but not behind a challenge shows no lock, yet its toggle still cannot be selected.
void WardrobeOutfitButton::UpdateLocked() {
    if (!_outfit) return;
    if (Engine::GameObject* lock = _challengeLock.Get())
        lock->SetActive(_outfit->Locked && _outfit->LockType == WardrobeOutfitLockType::Challenge);
    if (Engine::Toggle* toggle = _toggle.Get()) toggle->SetInteractable(!_outfit->Locked);
}

void WardrobeOutfitButton::UpdateNewStatus() {
    Engine::GameObject* badge = _new.Get();
    if (!badge) return;
    const WardrobeDataController* data = WardrobeDataController::Instance();
    badge->SetActive(data && data->NewOutfit(OutfitType(), Name));
}

void WardrobeOutfitButton::UpdateStatus() {
    UpdateLocked();
    UpdateNewStatus();
}

// A visible badge stands for an unseen mark, so later choices of the same outfit return early and
// do not write to the store again.
void WardrobeOutfitButton::NewOutfitChecked() {
    Engine::GameObject* badge = _new.Get();
    if (!badge || !badge->ActiveSelf()) return;
    badge->SetActive(false);
    if (WardrobeDataController* data = WardrobeDataController::Instance())
        data->NewOutfitChecked(OutfitType(), Name);
}

void WardrobeOutfitButton::OnClick() {
    NewOutfitChecked();
    WardrobeController* controller = _gameController.Get();
    if (!controller) return;
    if (OutfitType() == WardrobeOutfitType::Hat)
        controller->OnClickOnHat(Name);
    else
        controller->OnClickOnClothes(Name);
}

void WardrobeOutfitButton::OnClickOnChallengeLock() {
    NewOutfitChecked();
    if (ChallengePopUp* popup = _challengePopUp.Get()) popup->OpenPopUp(Name);
}

}  // namespace Quillfin::Games::Wardrobe

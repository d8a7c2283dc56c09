#include "game/progress/WardrobeController.h"

#include <functional>

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/audio/SoundController.h"
#include "game/progress/WardrobeDataController.h"
#include "game/shell/UIController.h"

namespace Quillfin::Games::Wardrobe {

namespace {

void CollectToggles(Engine::GameObject* group, std::vector<Engine::Ref<Engine::Toggle>>& out) {
    if (!group) return;
    std::function<void(Engine::GameObject&)> visit = [&](Engine::GameObject& object) {
        if (auto* toggle = object.GetComponent<Engine::Toggle>()) out.emplace_back(toggle);
        for (Engine::Transform* child : object.GetTransform().Children())
            visit(child->Owner());
    };
    visit(*group);
}

WardrobeOutfitType Other(WardrobeOutfitType type) {
    return type == WardrobeOutfitType::Hat ? WardrobeOutfitType::Clothes : WardrobeOutfitType::Hat;
}

void Show(WardrobeAxolotl& axolotl, WardrobeOutfitType type, std::string_view name) {
    if (type == WardrobeOutfitType::Hat)
        axolotl.ChangeHat(name);
    else
        axolotl.ChangeClothes(name);
}

}  // namespace

void WardrobeController::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_axolotl", _axolotl);
    v.Field("_clothesToggleGroup", _clothesToggleGroup);
    v.Field("_hatToggleGroup", _hatToggleGroup);
}

void WardrobeController::Awake() {
    CollectToggles(_clothesToggleGroup.Get(), _clothesToggles);
    CollectToggles(_hatToggleGroup.Get(), _hatsToggles);
}

void WardrobeController::Start() {
    // The stored outfits are shown, not chosen again: the axolotl dresses itself from the data.
    if (const WardrobeDataController* data = WardrobeDataController::Instance()) {
        SelectToggle(_clothesToggles, data->GetCurrentOutfit(WardrobeOutfitType::Clothes));
        SelectToggle(_hatsToggles, data->GetCurrentOutfit(WardrobeOutfitType::Hat));
    }
    _enableSoundEffect = true;
}

void WardrobeController::OnDestroy() {
    // Leaving the screen dresses the congratulating axolotl the same way. Every choice is stored as it is
    // made; at the end of the app the store may already be gone, and the data controller's quit hook saves.
    if (WardrobeDataController* data = WardrobeDataController::Instance()) data->SaveWardrobePrefs();
    if (UI::UIController* ui = UI::UIController::Instance()) ui->UpdateOutfits();
}

void WardrobeController::SelectToggle(std::vector<Engine::Ref<Engine::Toggle>>& toggles,
                                      std::string_view currentOutfit) {
    // Switched by code, so without the listeners: the child's choice path (badge cleared, the other kind
    // taken off for a piece worn alone) runs only for the child's own touch.
    for (Engine::Ref<Engine::Toggle>& ref : toggles)
        if (Engine::Toggle* toggle = ref.Get(); toggle && toggle->GetGameObject().Name() == currentOutfit) {
            toggle->SetIsOnWithoutNotify(true);
            return;
        }
}

void WardrobeController::PlaySound() {
    if (!_enableSoundEffect) return;
    if (auto* sound = Audio::SoundController::Instance())
        sound->PlayAudio(Audio::AudioIdentifier::BubbleTouch, false);
}

void WardrobeController::OnClickOnClothes(std::string_view name) {
    Wear(WardrobeOutfitType::Clothes, name);
}

void WardrobeController::OnClickOnHat(std::string_view name) {
    Wear(WardrobeOutfitType::Hat, name);
}

void WardrobeController::Wear(WardrobeOutfitType type, std::string_view name) {
    PlaySound();
    WardrobeAxolotl* axolotl = _axolotl.Get();
    WardrobeDataController* data = WardrobeDataController::Instance();
    if (!axolotl || !data) return;
    const WardrobeOutfitType other = Other(type);
    if (data->CurrentOutfitToWearAlone(other) || data->OutfitToWearAlone(type, name)) TakeOff(other);
    Show(*axolotl, type, name);
    data->SetCurrentOutfit(type, name);
    // Stored at once: a child may quit on this screen.
    data->SaveWardrobePrefs();
}

void WardrobeController::TakeOff(WardrobeOutfitType type) {
    const std::string none(WardrobeDataController::NoOutfit);
    if (WardrobeAxolotl* axolotl = _axolotl.Get()) Show(*axolotl, type, none);
    if (WardrobeDataController* data = WardrobeDataController::Instance()) data->SetCurrentOutfit(type, none);
    const bool sound = _enableSoundEffect;
    _enableSoundEffect = false;
    SelectToggle(type == WardrobeOutfitType::Hat ? _hatsToggles : _clothesToggles, none);
    _enableSoundEffect = sound;
}

}  // namespace Quillfin::Games::Wardrobe

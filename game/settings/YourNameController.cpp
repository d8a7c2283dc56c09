#include "game/settings/YourNameController.h"

#include "engine/core/Text.h"
#include "engine/platform/PreferenceStore.h"
#include "game/audio/SoundController.h"

namespace Quillfin::UI::Settings {

namespace {

void PlayClick() {
    if (Audio::SoundController* sound = Audio::SoundController::Instance())
        sound->PlayAudio(Audio::AudioIdentifier::UI, false);
}

}  // namespace

void YourNameController::Awake() {
    Engine::InputField* field = _inputField.Get();
    if (!field) return;
    // Bound here rather than in the scene: the field passes its text, which a scene call cannot name.
    Engine::Ref<YourNameController> self(this);
    field->onEndEdit.push_back([self](const std::string& name) {
        if (YourNameController* c = self.Get()) c->SaveName(name);
    });
    field->onSelect.push_back([self] {
        if (YourNameController* c = self.Get()) c->OnSelect();
    });
    field->SetTextWithoutNotify(StoredName());
}

std::string YourNameController::StoredName() {
    const Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    return store ? store->GetString(YourNamePrefs, "") : std::string();
}

void YourNameController::ShowStoredName() {
    Engine::InputField* field = _inputField.Get();
    // Never under the child's fingers; the field keeps the name as typed while it is the stored one.
    if (!field || field->IsFocused()) return;
    const std::string stored = StoredName();
    if (Trim(field->Text()) != stored) field->SetTextWithoutNotify(stored);
}

std::string YourNameController::Trim(const std::string& name) {
    return std::string(Engine::TrimSpaces(name));
}

void YourNameController::SaveName(const std::string& name) {
    const std::string trimmed = Trim(name);
    if (_inputField)
        if (Engine::PreferenceStore* store = Engine::PreferenceStore::Current())
            store->SetString(YourNamePrefs, trimmed);
    PlayClick();
}

void YourNameController::OnSelect() {
    PlayClick();
}

}  // namespace Quillfin::UI::Settings

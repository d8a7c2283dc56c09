#include "game/settings/YourNameInText.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/UIText.h"
#include "game/settings/YourNameController.h"

namespace Quillfin::UI::Settings {

std::string YourNameInText::StoredName() {
    const Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    return store ? store->GetString(YourNameController::YourNamePrefs, "") : std::string();
}

void YourNameInText::Refresh() {
    Engine::UIText* text = GetGameObject().GetComponent<Engine::UIText>();
    if (!text || !text->HasVariable(Variable)) return;
    _shownName = StoredName();
    text->SetVariable(Variable, _shownName.empty() ? std::string() : _preString + _shownName);
}

void YourNameInText::LateUpdate() {
    // One lookup a frame: cheap, and the greeting follows the name field on the same screen.
    if (StoredName() != _shownName) Refresh();
}

}  // namespace Quillfin::UI::Settings

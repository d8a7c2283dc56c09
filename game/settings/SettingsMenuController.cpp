#include "game/settings/SettingsMenuController.h"

#include "engine/platform/PreferenceStore.h"

namespace Quillfin::UI::Settings {

void SettingsMenuController::Flush() {
    Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    // Nothing changed: no need to rewrite the file.
    if (store && !store->IsFlushed()) store->Flush();
}

}  // namespace Quillfin::UI::Settings

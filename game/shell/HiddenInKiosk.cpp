/*
 * Deactivates its own object on waking in kiosk mode; otherwise it changes nothing.
 */
#include "game/shell/HiddenInKiosk.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace Quillfin::UI {

void HiddenInKiosk::Awake() {
    if (Engine::Application::IsKiosk()) GetGameObject().SetActive(false);
}

}  // namespace Quillfin::UI

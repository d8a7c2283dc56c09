#include "game/shell/URL.h"

#include "engine/core/Application.h"

namespace Quillfin::UI {

void URL::OpenURL() {
    // The platform layer refuses anything but absolute http, https and mailto addresses, so a scene
    // can never hand the opener a path or a command.
    if (!Engine::Application::IsSafeUrl(_url)) return;
    Engine::Application::OpenUrl(_url);
}

}  // namespace Quillfin::UI

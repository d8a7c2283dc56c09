#pragma once
// Writes the settings to disk when the settings panel goes.
#include "engine/core/Component.h"

namespace Quillfin::UI::Settings {

/// On the settings panel. Volumes, language and name are stored in memory as they change; this flushes the
/// preference store when the panel is destroyed and also each time it is hidden, so that settings chosen
/// in the long-lived panel (which lives until the app closes) reach the disk without waiting for the exit.
class SettingsMenuController : public Engine::Component {
protected:
    void OnDisable() override { Flush(); }
    void OnDestroy() override { Flush(); }

private:
    static void Flush();
};

}  // namespace Quillfin::UI::Settings

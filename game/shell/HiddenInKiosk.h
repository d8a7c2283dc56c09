#pragma once
// Objects a child's machine goes without (the main menu's quit button): in kiosk mode the only way out is
// the quit of the parents' area, behind the gate.
#include "engine/core/Component.h"

namespace Quillfin::UI {

class HiddenInKiosk : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Quillfin::UI

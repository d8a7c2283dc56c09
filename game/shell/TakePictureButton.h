#pragma once
// The camera button: there only when the game may save pictures in the gallery.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quillfin::UI::TakePicture {

/// On the camera button. Without the gallery's write permission the button leaves the scene when it is
/// created; otherwise it starts usable (`_alwaysEnabled`) or waits for the scene's game to call Enable(true).
class TakePictureButton : public Engine::Component {
public:
    /// Makes the button usable or not; nothing without its widget.
    void Enable(bool enable);

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    /// True when the gallery grants writing images now (asked without asking the user).
    static bool CheckPermission();

    bool _alwaysEnabled = true;
    Engine::Ref<Engine::Button> _button;
};

}  // namespace Quillfin::UI::TakePicture

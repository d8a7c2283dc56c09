/*
 * Decides once, on waking, whether the camera button stays: with write permission its widget takes
 * the scene's starting state, otherwise the button's objects are hidden and destroyed.
 */
#include "game/shell/TakePictureButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Gallery.h"
#include "engine/scene/Fields.h"

namespace Quillfin::UI::TakePicture {

void TakePictureButton::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_alwaysEnabled", _alwaysEnabled);
    v.Field("_button", _button);
}

bool TakePictureButton::CheckPermission() {
    const Engine::Gallery* gallery = Engine::Gallery::Current();
    // No current gallery counts as a refusal, as does every answer other than Granted.
    return gallery && gallery->CheckPermission(Engine::GalleryAccess::Write, Engine::GalleryMedia::Image) ==
                          Engine::GalleryPermission::Granted;
}

void TakePictureButton::Awake() {
    if (CheckPermission()) {
        Enable(_alwaysEnabled);
        return;
    }
    // Hidden at once, so not even the first frame shows a button that could not work.
    Engine::GameObject& self = GetGameObject();
    // A widget on this same object goes with it below; only one on another object needs its own
    // removal here.
    if (Engine::Button* widget = _button.Get(); widget && &widget->GetGameObject() != &self) {
        widget->GetGameObject().SetActive(false);
        GetWorld().Destroy(widget->GetGameObject());
    }
    self.SetActive(false);
    GetWorld().Destroy(self);
}

void TakePictureButton::Enable(bool enable) {
    if (Engine::Button* widget = _button.Get()) widget->SetInteractable(enable);
}

}  // namespace Quillfin::UI::TakePicture

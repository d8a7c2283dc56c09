#include "game/shell/PopUp.h"

namespace Quillfin::UI {

void PopUp::SetText(std::string message) {
    if (Engine::UIText* text = _text.Get()) text->SetText(std::move(message));
}

void PopUp::SetImage(PopUpSprite type) {
    Engine::UIImage* image = _image.Get();
    if (!image) return;
    switch (type) {
        case PopUpSprite::Saving:
            image->SetSprite(_savingSprite);
            break;
        case PopUpSprite::Success:
            image->SetSprite(_successSprite);
            break;
        default:
            image->SetSprite(_errorSprite);
            break;
    }
}

void PopUp::ExecuteAction() {
    // A copy: the action may open another pop-up and replace itself while it runs.
    if (std::function<void()> action = _action) action();
}

}  // namespace Quillfin::UI

#pragma once
// The long-lived general pop-up: a message, one of three pictures, and an action run when it is closed.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/shell/PopUpSprite.h"

namespace Quillfin::UI {

/// On the pop-up panel; UIController opens and closes it. Missing widgets skip their step.
class PopUp : public Engine::Component {
public:
    /// Writes the message into the text widget.
    void SetText(std::string message);
    /// Saving and Success show their pictures; any other value shows the error picture.
    void SetImage(PopUpSprite type);
    /// Replaces the action run on closing (an empty one clears it).
    void SetAction(std::function<void()> action) { _action = std::move(action); }
    /// Runs the action if one is set; it stays set for the next close.
    void ExecuteAction();
    bool HasAction() const { return static_cast<bool>(_action); }

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_text", _text);
        v.Field("_image", _image);
        v.Field("_successSprite", _successSprite);
        v.Field("_errorSprite", _errorSprite);
        v.Field("_savingSprite", _savingSprite);
        v.State("_action", [this] { return HasAction(); });  // whether one is set
    }

private:
    Engine::Ref<Engine::UIText> _text;
    Engine::Ref<Engine::UIImage> _image;
    Engine::SpriteAsset _successSprite;
    Engine::SpriteAsset _errorSprite;
    Engine::SpriteAsset _savingSprite;
    std::function<void()> _action;
};

}  // namespace Quillfin::UI

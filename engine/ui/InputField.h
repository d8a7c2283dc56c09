#pragma once
// A one-line text entry: focused by a tap, typed into through the input system's text entry.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/ActionList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class UIText;

/// A press on it focuses it (and runs `_onSelect`); while focused, typed text is appended and Backspace
/// removes the last character. Editing ends on Enter, on a press anywhere else, or when the field is hidden,
/// and then `_onEndEdit` runs with the text; Escape ends it too but first puts back the text it had when
/// focused. `_characterLimit` counts characters (code points); 0 is no limit. Control characters and broken
/// UTF-8 never enter the text. `_textComponent` shows the text (with a caret while focused), `_placeholder`
/// is shown while the text is empty and the field not focused.
class InputField : public Selectable {
public:
    /// Code listeners, run before the configured calls of the same event (see CallListeners).
    std::vector<std::function<void()>> onSelect;
    std::vector<std::function<void(const std::string&)>> onValueChanged;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    const std::string& Text() const { return _text; }
    /// Replaces the text (cut to the limit and cleaned like typing) and reports a change.
    void SetText(const std::string& text);
    /// As SetText without reporting (a screen filling in a stored value).
    void SetTextWithoutNotify(const std::string& text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool IsFocused() const { return _focused; }
    void SetTextComponent(UIText* text);
    void SetPlaceholder(GameObject* placeholder);

    /// Focuses the field as a tap does; ends editing as Enter does.
    void ActivateInputField();
    void DeactivateInputField();

    // Text entry, sent by the UI system to the focused field.
    void TypeText(const std::string& utf8);
    void Backspace();
    void Submit();
    void Cancel();

    ActionList& OnSelectActions() { return _onSelect; }
    ActionList& OnEndEditActions() { return _onEndEdit; }

    void VisitFields(FieldVisitor& v) override;

    /// `text` without control characters and broken sequences, cut to `limit` code points (0: no limit).
    static std::string CleanText(const std::string& text, int limit);
    /// Number of code points in valid UTF-8.
    static int CountCodePoints(const std::string& utf8);

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPress(const UIPointer&) override;

private:
    void ChangeText(std::string text);
    void UpdateDisplay();

    std::string _text;
    int _characterLimit = 0;
    Ref<UIText> _textComponent;
    Ref<GameObject> _placeholder;
    ActionList _onSelect;
    ActionList _onValueChanged;
    ActionList _onEndEdit;

    bool _focused = false;
    std::string _textAtFocus;
};

}  // namespace Engine

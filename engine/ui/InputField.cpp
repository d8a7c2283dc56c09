/*
 * Keeps one line of UTF-8 text clean, within its character limit and mirrored in its display
 * components. Edits that report go through ChangeText, which ignores unchanged text, refreshes the
 * display and then notifies; Awake and the silent setter assign the cleaned text directly. Focus
 * brackets an edit: activation saves the text for Cancel and registers with the UI system,
 * deactivation lets go of both and reports the final value.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIActions.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

namespace Engine {

namespace {

// Length of the valid UTF-8 sequence at s[i] and its code point, or 0 for a broken one.
size_t DecodeOne(const std::string& s, size_t i, char32_t& cp) {
    // Where char is signed, a byte from 0x80 up would be negative and pass for ASCII in the
    // comparison below; the cast prevents that.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t len;
    // Smallest code point that needs the chosen length. C0 80, for example, decodes to 0, which is
    // under 0x80 and therefore refused.
    char32_t min;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Must precede the loop, which would otherwise read past the end of a truncated sequence.
    if (i + len > s.size()) return 0;
    // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes 0x03 << 6 | 0x29 =
    // 0xE9.
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Tab and newline fall in the first range; 0x2028 and 0x2029 are Unicode's line and paragraph
// separators, which have no place in a one-line field.
bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

}  // namespace

std::string InputField::CleanText(const std::string& text, int limit) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t len = DecodeOne(text, i, cp);
        if (len == 0) {
            ++i;  // skip one byte of a broken sequence and resynchronise
            continue;
        }
        if (!IsControl(cp)) {
            // Tested only for characters that would be kept, so control characters use up none of
            // the limit: with a limit of 2, "a", tab, "b", "c" gives "ab". The cut falls between
            // whole characters.
            if (limit > 0 && count >= limit) break;
            out.append(text, i, len);
            ++count;
        }
        i += len;
    }
    return out;
}

// Counts the bytes that are not continuation bytes, so C3 A9 counts once.
int InputField::CountCodePoints(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

void InputField::Awake() {
    Selectable::Awake();
    // The field visitor reaches _text without passing the setters, so the text rules are enforced
    // here, without notifying listeners.
    _text = CleanText(_text, _characterLimit);
    UpdateDisplay();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Hiding a focused field keeps what was typed and still runs the end-edit events.
    DeactivateInputField();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    // Lowering the limit can shorten the present text, which is then reported as a change.
    ChangeText(CleanText(_text, _characterLimit));
}

void InputField::SetText(const std::string& text) {
    ChangeText(CleanText(text, _characterLimit));
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    _text = CleanText(text, _characterLimit);
    UpdateDisplay();
}

void InputField::SetTextComponent(UIText* text) {
    _textComponent = text;
    UpdateDisplay();
}

void InputField::SetPlaceholder(GameObject* placeholder) {
    _placeholder = placeholder;
    UpdateDisplay();
}

void InputField::ChangeText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    UpdateDisplay();
    // The actions and the value are copied before any call, since a listener may set the text
    // again or edit the list; the configured calls still get the value of this change.
    ActionList actions = _onValueChanged;
    const std::string value = _text;
    CallListeners(onValueChanged, value);
    InvokeWithValue(actions, value);
}

void InputField::OnPress(const UIPointer&) {
    ActivateInputField();
}

void InputField::ActivateInputField() {
    // Returning when already focused also protects _textAtFocus: a second press during an edit
    // does not move the point Cancel goes back to.
    if (_focused || !Interactable() || !IsActiveAndEnabled()) return;
    _focused = true;
    _textAtFocus = _text;
    if (UISystem* ui = GetWorld().GetSystem<UISystem>()) ui->SetFocus(this);
    UpdateDisplay();
    ActionList actions = _onSelect;
    CallListeners(onSelect);
    InvokeWithValue(actions, _text);
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the calls below, so one that leads back into this method returns at once
    // instead of ending the edit twice.
    _focused = false;
    if (UISystem* ui = GetWorld().GetSystem<UISystem>()) ui->ClearFocus(this);
    UpdateDisplay();
    ActionList actions = _onEndEdit;
    const std::string value = _text;
    CallListeners(onEndEdit, value);
    InvokeWithValue(actions, value);
}

void InputField::TypeText(const std::string& utf8) {
    if (!_focused) return;
    // The limit applies to the joined text: with a limit of 5, "abcd" plus "efg" becomes "abcde".
    // Typing into a full field leaves the text equal, and ChangeText reports nothing.
    ChangeText(CleanText(_text + CleanText(utf8, 0), _characterLimit));
}

void InputField::Backspace() {
    if (!_focused || _text.empty()) return;
    std::string t = _text;
    // Drop continuation bytes, then the lead byte: one whole character.
    while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80)
        t.pop_back();
    if (!t.empty()) t.pop_back();
    ChangeText(std::move(t));
}

void InputField::Submit() {
    DeactivateInputField();
}

void InputField::Cancel() {
    if (!_focused) return;
    // Comes first so that the end-edit listeners receive the restored text; if it differs from the
    // typed text, a value change is reported before the end.
    ChangeText(_textAtFocus);
    DeactivateInputField();
}

void InputField::LateUpdate() {
    if (_focused) UpdateDisplay();  // the caret blinks
}

void InputField::UpdateDisplay() {
    if (UIText* t = _textComponent.Get()) {
        // Half a second on, half off, on the game clock so headless runs draw the same frames.
        const bool caret = _focused && (GetWorld().FrameCount() / 15) % 2 == 0;
        // Frames 0 to 14 of each 30 show the caret and 15 to 29 hide it. The caret is added to the
        // displayed copy alone, so _text and the reported values stay free of it.
        t->SetText(caret ? _text + "|" : _text);
    }
    if (GameObject* p = _placeholder.Get()) p->SetActive(_text.empty() && !_focused);
}

void InputField::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("_text", _text);
    v.Field("_characterLimit", _characterLimit);
    v.Field("_textComponent", _textComponent);
    v.Field("_placeholder", _placeholder);
    v.Field("_onSelect", _onSelect);
    v.Field("_onValueChanged", _onValueChanged);
    v.Field("_onEndEdit", _onEndEdit);
}

}  // namespace Engine

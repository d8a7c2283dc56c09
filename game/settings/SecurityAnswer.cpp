/*
 * Shows a number or the default text in a text component, tracks whether an answer has been set,
 * and fires the animator's triggers for right and wrong answers.
 */
#include "game/settings/SecurityAnswer.h"

namespace Quillfin::UI::Security {

void SecurityAnswer::SetResponse(int number) {
    Engine::UIText* text = _text.Get();
    if (!text) return;
    text->SetText(std::to_string(number));
    _answerSet = true;
}

void SecurityAnswer::Reset() {
    Engine::UIText* text = _text.Get();
    if (!text) return;
    text->SetText(std::string(DefaultValue));
    _answerSet = false;
}

// After Reset this gives the default text; nullopt means that there is no text component, not that
// no answer was set.
std::optional<std::string> SecurityAnswer::GetValue() const {
    const Engine::UIText* text = _text.Get();
    if (!text) return std::nullopt;
    return text->Text();
}

void SecurityAnswer::PlayWrongAnswerAnimation() {
    Fire(WrongAnswerTrigger);
}

void SecurityAnswer::PlayRightAnswerAnimation() {
    Fire(RightAnswerTrigger);
}

void SecurityAnswer::Fire(std::string_view trigger) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(std::string(trigger));
}

}  // namespace Quillfin::UI::Security

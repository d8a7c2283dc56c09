#pragma once
// One digit box of the parental gate.
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIText.h"

namespace Quillfin::UI::Security {

/// Shows "_" while empty and one digit once set. Without a text widget the box never changes.
class SecurityAnswer : public Engine::Component {
public:
    /// Shown in an empty box.
    static constexpr std::string_view DefaultValue = "_";
    /// Animator triggers of the answer displays.
    static constexpr std::string_view WrongAnswerTrigger = "WrongAnswer";
    static constexpr std::string_view RightAnswerTrigger = "RightAnswer";

    /// True while the box holds a digit.
    bool AnswerSet() const { return _answerSet; }
    /// Shows `number` in decimal and marks the box set.
    void SetResponse(int number);
    /// Empties the box.
    void Reset();
    /// The box's text, or none without a text widget.
    std::optional<std::string> GetValue() const;
    void PlayWrongAnswerAnimation();
    void PlayRightAnswerAnimation();

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_text", _text);
        v.Field("_animator", _animator);
        v.State("AnswerSet", _answerSet);
    }

protected:
    void Start() override { Reset(); }

private:
    void Fire(std::string_view trigger);

    bool _answerSet = false;
    Engine::Ref<Engine::UIText> _text;
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Quillfin::UI::Security

#pragma once
// A button whose animator can pulse to draw the child's eye (end of a game).
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillfin::UI {

/// Sets the animator's boolean "Blink"; the animator (set in the scene, e.g. the shared "blink"
/// controller) decides how a blink looks.
class BlinkButton : public Engine::Component {
public:
    /// The boolean animator parameter that makes the button pulse.
    static constexpr std::string_view BlinkAnimation = "Blink";

    /// Starts or stops the pulse; nothing when the animator is missing, inactive or disabled.
    void Blink(bool blink);
    /// True while the animator's "Blink" is on.
    bool IsBlinking() const;

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_animator", _animator); }

private:
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Quillfin::UI

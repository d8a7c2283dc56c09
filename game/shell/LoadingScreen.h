#pragma once
// The curtain drawn over the screen while a scene changes.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quillfin::UI::Loading {

/// Lives in the long-lived user interface; UIController shows it, fires "EndLoadingScene" and hides it.
class LoadingScreen : public Engine::Component {
public:
    /// Fires `trigger` on the curtain's own animator, if it has one.
    void PlayAnimation(std::string_view trigger);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Quillfin::UI::Loading

#pragma once
// The loading screen's row of seven pearls, one lit per start-up feature that is in.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"
#include "game/shell/LoadingScreenController.h"

namespace Quillfin::UI::Loading {

/// `_segments` are lit in order (as many as features are in), whatever order the features come in.
class LoadingProgressBar : public Engine::Component {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    Engine::Ref<LoadingScreenController> _controller;
    std::vector<Engine::Ref<Engine::UIImage>> _segments;
    Engine::Color _onColor{1.0f, 0.62f, 0.55f, 1};
    Engine::Color _offColor{1, 1, 1, 0.35f};
};

}  // namespace Quillfin::UI::Loading

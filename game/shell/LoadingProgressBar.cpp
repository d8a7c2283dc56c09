/*
 * Recolours the segments at each update from the controller's count of loaded features; without a
 * controller the count is 0 and they all take the off colour.
 */
#include "game/shell/LoadingProgressBar.h"

#include "engine/scene/Fields.h"

namespace Quillfin::UI::Loading {

void LoadingProgressBar::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_controller", _controller);
    v.Field("_segments", _segments);
    v.Field("_onColor", _onColor);
    v.Field("_offColor", _offColor);
}

void LoadingProgressBar::Update() {
    const LoadingScreenController* controller = _controller.Get();
    const int loaded = controller ? controller->LoadedCount() : 0;
    // With 3 features in, segments 0 to 2 are lit.
    for (size_t i = 0; i < _segments.size(); ++i)
        if (Engine::UIImage* segment = _segments[i].Get())
            segment->SetColor(static_cast<int>(i) < loaded ? _onColor : _offColor);
}

}  // namespace Quillfin::UI::Loading

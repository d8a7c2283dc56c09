#pragma once
// The painting controller: one per scene, it holds the brush colour every paint layer paints with.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class PaintController : public Component {
public:
    ~PaintController() override;
    /// The enabled controller of the current world, or null (layers then paint in white).
    static PaintController* Current();

    Color BrushColor() const { return _brushColor; }
    /// Later strokes use the colour. `rerender` redraws the layers at once; `notify` calls the listeners.
    void SetBrushColor(Color color, bool rerender = true, bool notify = true);

    /// Called with the new colour when it changes with notify on.
    std::vector<std::function<void(Color)>> brushColorChanged;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _brushColor = Color::White();
};

}  // namespace Engine

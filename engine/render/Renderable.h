#pragma once
// Base of everything drawn in the world (sprites, texts, lines, particles, paint layers): each turns itself
// into pixel-space draw commands for a camera. Drawn back to front by z (a smaller z is nearer), then by
// sorting order (a larger order on top).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

class Camera;

/// What a renderable draws for one camera.
struct RenderContext {
    const Camera& camera;
    Rect view;             // visible world rectangle
    float pixelsPerUnit;   // screen pixels per world unit
    Vec2 pixelSize;        // target size
    RenderDevice* device;  // for text measuring; may be null
    /// World to pixels from the top left of the target.
    Vec2 ToPixels(Vec2 world) const {
        return {(world.x - view.x) * pixelsPerUnit, pixelSize.y - (world.y - view.y) * pixelsPerUnit};
    }
};

class Renderable : public Component {
public:
    /// Larger orders draw on top among renderables at the same depth.
    virtual int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Appends this frame's commands for the camera; skips what lies outside its view.
    virtual void Collect(const RenderContext& context, std::vector<DrawCommand>& out) = 0;

protected:
    int _sortingOrder = 0;
};

}  // namespace Engine

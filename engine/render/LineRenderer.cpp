/*
 * Turns a list of points into one geometry command: a quad for each segment and a disc on each
 * point. Collect works in world units up to the visibility test and in pixels after it. An empty
 * list, a width of zero or less, or a fully transparent colour adds no command.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count would turn into a huge size in the cast below.
    if (count < 0) count = 0;
    const Vec3 fill = _positions.empty() ? Vec3{} : _positions.back();
    _positions.resize(static_cast<size_t>(count), fill);
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 point) {
    if (index < 0 || index >= PositionCount()) return;
    _positions[static_cast<size_t>(index)] = point;
}

void LineRenderer::Collect(const RenderContext& context, std::vector<DrawCommand>& out) {
    if (_positions.empty() || _width <= 0 || _color.a <= 0) return;
    const Transform& t = GetTransform();
    // The absolute value keeps a mirrored object's line from getting a negative width: width 0.1
    // at x scale -2 gives a half width of 0.1.
    const float half = _width * 0.5f * (_useWorldSpace ? 1.0f : std::fabs(t.LossyScale().x));
    std::vector<Vec2> pts;
    pts.reserve(_positions.size());
    Rect bounds;
    for (size_t i = 0; i < _positions.size(); ++i) {
        const Vec2 w = (_useWorldSpace ? _positions[i] : t.TransformPoint(_positions[i])).XY();
        bounds = i == 0 ? Rect{w.x, w.y, 0, 0} : Rect::Union(bounds, Rect{w.x, w.y, 0, 0});
        pts.push_back(context.ToPixels(w));
    }
    // Grown by the half width, so a thick line whose centre lies just outside the view is still
    // drawn.
    bounds = {bounds.x - half, bounds.y - half, bounds.w + 2 * half, bounds.h + 2 * half};
    if (!bounds.Overlaps(context.view)) return;
    const float r = half * context.pixelsPerUnit;
    DrawCommand& c = out.emplace_back();
    c.kind = DrawCommand::Kind::Geometry;
    c.color = _color;
    auto& v = c.vertices;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec2 a = pts[i], b = pts[i + 1];
        const Vec2 d = b - a;
        const float len = d.Length();
        // Skips near-coincident points, whose length would be divided by next; their discs are
        // still added.
        if (len < 1e-4f) continue;
        // The segment's normal, scaled to the half width in pixels: d = (10, 0) with r = 3 gives
        // (0, 3).
        const Vec2 n{-d.y / len * r, d.x / len * r};
        const Vec2 q[4] = {a + n, b + n, b - n, a - n};
        for (int k : {0, 1, 2, 0, 2, 3})
            v.push_back({q[k], _color});
    }
    // A disc on every point gives the round caps and joins.
    for (const Vec2& p : pts)
        AppendCircle(v, p, r, _color);
}

void LineRenderer::VisitFields(FieldVisitor& v) {
    v.Field("_positions", _positions);
    v.Field("_width", _width);
    v.Field("_color", _color);
    v.Field("_useWorldSpace", _useWorldSpace);
    v.Field("_sortingOrder", _sortingOrder);
}

}  // namespace Engine

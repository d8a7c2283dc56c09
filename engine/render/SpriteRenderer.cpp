/*
 * Turns a sprite's asset, transform and flips into one draw command in pixels. Place gathers the
 * world-space geometry and RotatedBounds encloses it in an upright rectangle; WorldBounds returns
 * that rectangle, and Collect tests it against the camera's view before converting to pixels. The
 * asset is looked up by name on each call, so a new sprite name needs no further step to take
 * effect.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAssets.h"

namespace Engine {

namespace {

// Filled by Place; its fields may be unset when Place returns false.
struct Placement {
    Vec2 size;       // world units, scale applied (absolute)
    Vec2 pivotFrac;  // from the top left
    Vec2 position;
    float rotation;
    bool flipX, flipY;
};

bool Place(const SpriteRenderer& s, const SpriteInfo& info, Placement& p) {
    if (!info.ok) return false;
    const Transform& t = s.GetTransform();
    const Vec3 scale = t.LossyScale();
    p.size = {info.size.x * std::fabs(scale.x), info.size.y * std::fabs(scale.y)};
    p.position = t.Position().XY();
    p.rotation = t.Rotation();
    // A negative scale mirrors like a flip.
    p.flipX = s.FlipX() != (scale.x < 0);
    // A flip and a negative scale cancel out: FlipY with a y scale of -1 gives false.
    p.flipY = s.FlipY() != (scale.y < 0);
    p.pivotFrac = info.pivot;
    // The pivot is mirrored with the picture, so 0.2 becomes 0.8 and the same point of the art
    // stays on the object's position.
    if (p.flipX) p.pivotFrac.x = 1 - p.pivotFrac.x;
    if (p.flipY) p.pivotFrac.y = 1 - p.pivotFrac.y;
    // A zero scale on either axis leaves nothing to draw.
    return p.size.x > 0 && p.size.y > 0;
}

// The axis-aligned bounds of a rectangle of `size` whose pivot sits at `position`, rotated by `degrees`.
Rect RotatedBounds(Vec2 position, Vec2 size, Vec2 pivotFrac, float degrees) {
    // Corners relative to the pivot, y up.
    const float left = -pivotFrac.x * size.x, right = left + size.x;
    // The pivot fraction counts down from the top while y points up, so the top edge lies at a
    // positive offset.
    const float top = pivotFrac.y * size.y, bottom = top - size.y;
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // The extremes of the four turned corners give the bounds: a 2 by 1 sprite turned 90 degrees
    // yields a box 1 wide and 2 high.
    for (Vec2 q : {Vec2{left, top}, Vec2{right, top}, Vec2{left, bottom}, Vec2{right, bottom}}) {
        const float x = position.x + q.x * c - q.y * s, y = position.y + q.x * s + q.y * c;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

Vec2 SpriteRenderer::SpriteSize() const {
    if (_sprite.Empty()) return {};
    const SpriteInfo& info = SpriteAssets::Get(_sprite.name);
    return info.ok ? info.size : Vec2{};
}

Rect SpriteRenderer::WorldBounds() const {
    Placement p;
    // With no drawable sprite the bounds shrink to a zero-sized rectangle at the object's
    // position.
    if (_sprite.Empty() || !Place(*this, SpriteAssets::Get(_sprite.name), p))
        return {GetTransform().Position().x, GetTransform().Position().y, 0, 0};
    return RotatedBounds(p.position, p.size, p.pivotFrac, p.rotation);
}

void SpriteRenderer::Collect(const RenderContext& context, std::vector<DrawCommand>& out) {
    if (_sprite.Empty() || _color.a <= 0) return;
    Placement p;
    if (!Place(*this, SpriteAssets::Get(_sprite.name), p)) return;
    if (!RotatedBounds(p.position, p.size, p.pivotFrac, p.rotation).Overlaps(context.view)) return;
    const float ppu = context.pixelsPerUnit;
    const Vec2 pivotPx = context.ToPixels(p.position);
    DrawCommand& c = out.emplace_back();
    c.kind = DrawCommand::Kind::Sprite;
    c.name = _sprite.name;
    // The rectangle is the unrotated one, from its top left. A 1-unit sprite with a centred pivot
    // at pixel (400, 300) and 80 pixels per unit gives (360, 260, 80, 80) and a pivot of (40, 40).
    c.rect = {pivotPx.x - p.pivotFrac.x * p.size.x * ppu, pivotPx.y - p.pivotFrac.y * p.size.y * ppu,
              p.size.x * ppu, p.size.y * ppu};
    c.pivot = {p.pivotFrac.x * c.rect.w, p.pivotFrac.y * c.rect.h};
    c.rotation = p.rotation;
    c.flipX = p.flipX;
    c.flipY = p.flipY;
    c.color = _color;
    c.rasterScale = _rasterScale;
}

void SpriteRenderer::SetRasterScale(float share) {
    // NaN would pass through std::clamp unchanged, so non-finite shares become 1 first.
    _rasterScale = std::isfinite(share) ? std::clamp(share, kMinRasterScale, 1.0f) : 1.0f;
}

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    v.Field("_sprite", _sprite);
    v.Field("_color", _color);
    v.Field("_flipX", _flipX);
    v.Field("_flipY", _flipY);
    v.Field("_sortingOrder", _sortingOrder);
    v.Field("_rasterScale", _rasterScale);
    // Going through the setter again restores the allowed range, whatever value the visitor left
    // in the field.
    SetRasterScale(_rasterScale);
}

}  // namespace Engine

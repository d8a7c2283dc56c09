#pragma once
// A sprite in the world: an SVG asset drawn at its transform, tinted, flipped, sorted.
#include "engine/render/Renderable.h"
#include "engine/scene/Fields.h"

namespace Engine {

/// Draws `_sprite` (e.g. "shapes/star" = assets/sprites/shapes/star.svg, 100 viewBox units per world unit)
/// centred on its pivot at the object's position, rotated and scaled by its transform.
class SpriteRenderer : public Renderable {
public:
    static constexpr float kMinRasterScale = 0.05f;
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpriteAsset sprite, Color color = Color::White())
        : _sprite(std::move(sprite)), _color(color) {}

    const SpriteAsset& Sprite() const { return _sprite; }
    void SetSprite(SpriteAsset sprite) { _sprite = std::move(sprite); }
    /// Tint; multiplies the sprite's own colours and alpha.
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool f) { _flipX = f; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool f) { _flipY = f; }
    /// A soft picture (a gradient, a haze) may be rasterised at this share of its drawn size and stretched
    /// when drawn: a quarter holds a sixteenth of the bytes. 1, the default, is sharp.
    float RasterScale() const { return _rasterScale; }
    void SetRasterScale(float share);

    /// The asset's size in world units (before the transform's scale); zero when the asset is missing.
    Vec2 SpriteSize() const;
    /// The drawn area in world units (axis-aligned, rotation included).
    Rect WorldBounds() const;

    void Collect(const RenderContext& context, std::vector<DrawCommand>& out) override;
    void VisitFields(FieldVisitor& v) override;

private:
    SpriteAsset _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    float _rasterScale = 1;
};

}  // namespace Engine

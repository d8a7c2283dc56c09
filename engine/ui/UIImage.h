#pragma once
// An image widget: a sprite (or a plain rounded rectangle without one) in its object's rectangle.
#include "engine/scene/Fields.h"
#include "engine/ui/UIGraphic.h"

namespace Engine {

/// Draws `_sprite` tinted by the colour, stretched over the rectangle or, with `_preserveAspect`, fitted
/// inside it and centred. Without a sprite it fills the rectangle with the colour (corner radius in canvas
/// units): panel backgrounds. Presses land on it (so the world below does not get them) unless
/// `_raycastTarget` is off.
class UIImage : public UIGraphic {
public:
    UIImage() : UIGraphic(true) {}

    const SpriteAsset& Sprite() const { return _sprite; }
    void SetSprite(SpriteAsset sprite) { _sprite = std::move(sprite); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool keep) { _preserveAspect = keep; }
    void SetCornerRadius(float radius) { _cornerRadius = radius; }

    void Draw(DrawList& list, const Rect& screen, float scale) override;
    void VisitFields(FieldVisitor& v) override;

private:
    SpriteAsset _sprite;
    bool _preserveAspect = false;
    float _cornerRadius = 0;
};

}  // namespace Engine

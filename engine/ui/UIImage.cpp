#include "engine/ui/UIImage.h"

#include "engine/render/DrawList.h"

namespace Engine {

void UIImage::Draw(DrawList& list, const Rect& screen, float scale) {
    const Color c = DrawColor();
    // Invisible images still catch presses (hit testing does not come here) but cost nothing to draw.
    if (c.a <= 0 || screen.w <= 0 || screen.h <= 0) return;
    if (_sprite.Empty())
        list.FilledRect(screen, c, _cornerRadius * scale);
    else
        list.Image(_sprite, screen, c, _preserveAspect);
}

void UIImage::VisitFields(FieldVisitor& v) {
    UIGraphic::VisitFields(v);
    v.Field("_sprite", _sprite);
    v.Field("_preserveAspect", _preserveAspect);
    v.Field("_cornerRadius", _cornerRadius);
}

}  // namespace Engine

/*
 * Turns a text and its transform into one draw command in pixels. Collect scales the font size and
 * wrap width, places a box around the anchor, and drops the text if its measured area misses the
 * target. Breaking lines and aligning them in the box is left to the device.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"

namespace Engine {

void TextRenderer::Collect(const RenderContext& context, std::vector<DrawCommand>& out) {
    if (_text.empty() || _color.a <= 0) return;
    const Transform& t = GetTransform();
    // Only the vertical scale counts, and without its sign: text is neither stretched sideways nor
    // mirrored.
    const float scale = std::fabs(t.LossyScale().y);
    const float ppu = context.pixelsPerUnit;
    const float sizePx = _fontSize * scale * ppu;
    // Also catches a zero or negative font size.
    if (sizePx < 1) return;
    const Vec2 anchor = context.ToPixels(t.Position().XY());
    const float wrapPx = _wrapWidth * scale * ppu;
    // A zero-width box at the anchor, or the wrap width: the device aligns the text inside it.
    Rect box{anchor.x, anchor.y, 0, 0};
    if (wrapPx > 0) {
        // The box is shifted so the anchor keeps its meaning: 320 pixels of wrap move the left
        // edge by 160 for Center and 320 for Right.
        box.w = wrapPx;
        if (_hAlign == HAlign::Center) box.x -= wrapPx * 0.5f;
        if (_hAlign == HAlign::Right) box.x -= wrapPx;
    }
    TextStyle style;
    style.size = sizePx;
    style.color = _color;
    style.hAlign = _hAlign;
    style.vAlign = _vAlign;
    style.wrap = wrapPx > 0;
    style.bold = _bold;
    // Without a device nothing can be measured, so the command is added unculled.
    if (context.device) {
        // Skip text wholly outside the view (measuring is cached with the rendered text).
        const Vec2 size = context.device->MeasureText(_text, style, wrapPx);
        // For centred text 100 pixels wide at anchor 400, x is 350 with or without wrapping.
        float x = box.x, y = box.y;
        if (_hAlign == HAlign::Center) x += (box.w - size.x) * 0.5f;
        if (_hAlign == HAlign::Right) x += box.w - size.x;
        if (_vAlign == VAlign::Middle) y -= size.y * 0.5f;
        if (_vAlign == VAlign::Bottom) y -= size.y;
        // Rotated text gets its longer side as a margin all round instead of exact bounds.
        const float rotPad = t.Rotation() != 0 ? std::max(size.x, size.y) : 0;
        if (x + size.x + rotPad < 0 || y + size.y + rotPad < 0 || x - rotPad > context.pixelSize.x ||
            y - rotPad > context.pixelSize.y)
            return;
    }
    DrawCommand& c = out.emplace_back();
    c.kind = DrawCommand::Kind::Text;
    c.name = _text;
    c.rect = box;
    c.style = style;
    c.color = _color;
    c.rotation = t.Rotation();
    // The anchor relative to the box, so rotation turns about the object's position even when the
    // box was shifted.
    c.pivot = {anchor.x - box.x, anchor.y - box.y};
}

void TextRenderer::VisitFields(FieldVisitor& v) {
    v.Field("_text", _text);
    v.Field("_fontSize", _fontSize);
    v.Field("_color", _color);
    v.Field("_hAlign", _hAlign);
    v.Field("_vAlign", _vAlign);
    v.Field("_wrapWidth", _wrapWidth);
    v.Field("_bold", _bold);
    // Inherited from Renderable, which declares no VisitFields of its own.
    v.Field("_sortingOrder", _sortingOrder);
}

}  // namespace Engine

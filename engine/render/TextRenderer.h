#pragma once
// Text in the world: UTF-8 in the Comfortaa font, sized in world units, anchored at the object's position.
#include <string>

#include "engine/render/Renderable.h"
#include "engine/render/TextStyle.h"

namespace Engine {

/// The text's anchor is the object's position: HAlign::Left puts the text's left edge there, Center its
/// middle, and so on. A positive wrap width (world units) breaks lines at that width.
class TextRenderer : public Renderable {
public:
    TextRenderer() = default;
    explicit TextRenderer(std::string text, float fontSize = 0.5f)
        : _text(std::move(text)), _fontSize(fontSize) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string utf8) { _text = std::move(utf8); }
    /// Height of a line in world units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float worldUnits) { _fontSize = worldUnits; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    HAlign GetHAlign() const { return _hAlign; }
    void SetHAlign(HAlign a) { _hAlign = a; }
    VAlign GetVAlign() const { return _vAlign; }
    void SetVAlign(VAlign a) { _vAlign = a; }
    float WrapWidth() const { return _wrapWidth; }
    void SetWrapWidth(float worldUnits) { _wrapWidth = worldUnits; }
    bool Bold() const { return _bold; }
    void SetBold(bool b) { _bold = b; }

    void Collect(const RenderContext& context, std::vector<DrawCommand>& out) override;
    void VisitFields(FieldVisitor& v) override;

private:
    std::string _text;
    float _fontSize = 0.5f;
    Color _color = Color::White();
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Middle;
    float _wrapWidth = 0;
    bool _bold = false;
};

}  // namespace Engine

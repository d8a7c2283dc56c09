#pragma once
// Screen-space drawing for overlays (the user interface): images, filled rectangles and text in pixels from
// the top left of the screen, drawn over the world in the order given.
#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Fields.h"

namespace Engine {

class DrawList {
public:
    /// `device` measures text; it may be null (text then measures as zero).
    explicit DrawList(RenderDevice* device = nullptr) : _device(device) {}

    /// The sprite stretched over `pixels`, or fitted inside it keeping its proportions, centred.
    void Image(const SpriteAsset& sprite, Rect pixels, Color tint = Color::White(), bool keepAspect = true);
    /// A rectangle of one colour with rounded corners (radius in pixels).
    void FilledRect(Rect pixels, Color color, float cornerRadius = 0);
    /// UTF-8 text set inside `pixels` with the style's alignment; wrapping uses the rectangle's width.
    void Text(std::string utf8, Rect pixels, const TextStyle& style);
    /// Pixel size the text takes; wrapWidth > 0 wraps at that width.
    Vec2 MeasureText(const std::string& utf8, const TextStyle& style, float wrapWidth = 0) const;

    /// Low level: any command (the render system's own renderables use these).
    void Add(DrawCommand command) { _commands.push_back(std::move(command)); }
    std::vector<DrawCommand>& Commands() { return _commands; }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    RenderDevice* Device() const { return _device; }

private:
    RenderDevice* _device;
    std::vector<DrawCommand> _commands;
};

/// Triangles of a rectangle with rounded corners, for Geometry commands.
void AppendRoundedRect(std::vector<GeometryVertex>& out, Rect r, Color color, float radius);
/// Triangles of a filled circle.
void AppendCircle(std::vector<GeometryVertex>& out, Vec2 center, float radius, Color color);

}  // namespace Engine

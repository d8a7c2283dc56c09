/*
 * Records overlay drawing as a list of commands and builds the triangles that geometry commands
 * carry. Each drawing method returns early on empty input, otherwise fills one command and appends
 * it, so call order is list order. Rounded rectangles and circles are written as separate
 * triangles of three vertices each, with no shared indices. Only text measuring needs the device.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteAssets.h"

namespace Engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Enough segments for a smooth edge at that radius without wasting triangles on small ones.
int Segments(float radius, float arc) {
    // Aims at chords of about 4 pixels: radius 20 gives 32 segments for a full circle and 8 for a
    // quarter. The cap of 48 bounds the vertex count of large shapes.
    return std::clamp(static_cast<int>(std::ceil(radius * arc / 4.0f)), 2, 48);
}
}  // namespace

void DrawList::Image(const SpriteAsset& sprite, Rect pixels, Color tint, bool keepAspect) {
    if (sprite.Empty() || pixels.w <= 0 || pixels.h <= 0) return;
    Rect r = pixels;
    if (keepAspect) {
        const SpriteInfo& info = SpriteAssets::Get(sprite.name);
        if (!info.ok) return;
        // Only the proportions of info.size matter: a sprite of 2 by 4 in a 200 by 100 box scales
        // by min(100, 25) = 25 and becomes 50 by 100, centred.
        const float scale = std::min(pixels.w / info.size.x, pixels.h / info.size.y);
        r = Rect::FromCenter(pixels.Center(), {info.size.x * scale, info.size.y * scale});
    }
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.name = sprite.name;
    c.rect = r;
    c.pivot = {r.w * 0.5f, r.h * 0.5f};
    c.color = tint;
    _commands.push_back(std::move(c));
}

void DrawList::FilledRect(Rect pixels, Color color, float cornerRadius) {
    if (pixels.w <= 0 || pixels.h <= 0 || color.a <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Geometry;
    c.color = color;
    AppendRoundedRect(c.vertices, pixels, color, cornerRadius);
    _commands.push_back(std::move(c));
}

void DrawList::Text(std::string utf8, Rect pixels, const TextStyle& style) {
    if (utf8.empty() || style.color.a <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    // A text command carries its string in the field that holds the sprite name for sprite
    // commands.
    c.name = std::move(utf8);
    c.rect = pixels;
    c.style = style;
    c.color = style.color;
    _commands.push_back(std::move(c));
}

Vec2 DrawList::MeasureText(const std::string& utf8, const TextStyle& style, float wrapWidth) const {
    return _device ? _device->MeasureText(utf8, style, wrapWidth) : Vec2{};
}

void AppendCircle(std::vector<GeometryVertex>& out, Vec2 center, float radius, Color color) {
    const int n = Segments(radius, 2 * kPi);
    for (int i = 0; i < n; ++i) {
        const float a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
        out.push_back({center, color});
        out.push_back({{center.x + radius * std::cos(a0), center.y + radius * std::sin(a0)}, color});
        out.push_back({{center.x + radius * std::cos(a1), center.y + radius * std::sin(a1)}, color});
    }
}

void AppendRoundedRect(std::vector<GeometryVertex>& out, Rect r, Color color, float radius) {
    // Width and height must not be negative, because std::clamp needs an upper bound of at least
    // 0. A 100 by 40 rectangle with radius 30 is cut to 20; its side strips then have no height
    // and quad drops them, leaving a pill.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    auto quad = [&](float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        out.push_back({{x0, y0}, color});
        out.push_back({{x1, y0}, color});
        out.push_back({{x1, y1}, color});
        out.push_back({{x0, y0}, color});
        out.push_back({{x1, y1}, color});
        out.push_back({{x0, y1}, color});
    };
    if (radius < 0.5f) {
        quad(r.x, r.y, r.Right(), r.Bottom());
        return;
    }
    // A cross of three rectangles and a quarter disc in each corner.
    quad(r.x + radius, r.y, r.Right() - radius, r.Bottom());
    quad(r.x, r.y + radius, r.x + radius, r.Bottom() - radius);
    quad(r.Right() - radius, r.y + radius, r.Right(), r.Bottom() - radius);
    // Disc centres in the order top right, top left, bottom left, bottom right. The start angles
    // below follow the same order, so change both together.
    const Vec2 corners[4] = {{r.Right() - radius, r.y + radius},
                             {r.x + radius, r.y + radius},
                             {r.x + radius, r.Bottom() - radius},
                             {r.Right() - radius, r.Bottom() - radius}};
    const int n = Segments(radius, kPi / 2);
    // Each corner's quarter turn starts at this angle (screen y points down).
    const float starts[4] = {-kPi / 2, -kPi, kPi / 2, 0};
    for (int k = 0; k < 4; ++k) {
        const float start = starts[k];
        for (int i = 0; i < n; ++i) {
            const float a0 = start + (kPi / 2) * i / n, a1 = start + (kPi / 2) * (i + 1) / n;
            const Vec2 c = corners[k];
            out.push_back({c, color});
            out.push_back({{c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)}, color});
            out.push_back({{c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)}, color});
        }
    }
}

}  // namespace Engine

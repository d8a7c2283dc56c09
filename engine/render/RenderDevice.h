#pragma once
// The drawing backend behind the render system: an SDL window's renderer or a headless one. The render
// system turns the scene into a flat list of pixel-space commands; a device executes them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"
#include "engine/render/TextStyle.h"

namespace Engine {

/// A vertex of solid geometry in pixels (lines, rounded rectangles).
struct GeometryVertex {
    Vec2 position;
    Color color;
    bool operator==(const GeometryVertex&) const = default;
};

/// One thing to draw, in pixels from the top left of the target.
struct DrawCommand {
    enum class Kind : std::uint8_t {
        Clear,     // fills the whole target with `color`
        Sprite,    // `name` is a sprite asset drawn into `rect`, rotated about `pivot`
        Text,      // `name` is UTF-8 text set in `rect` with `style`
        Geometry,  // `vertices`, three per triangle
        Dot,       // a soft round particle filling `rect`
        Canvas,    // the paint canvas `canvas` drawn into `rect`
    };
    Kind kind = Kind::Clear;
    std::string name;
    Rect rect;
    float rotation = 0;  // degrees, counter-clockwise on screen
    Vec2 pivot;          // in pixels from the rectangle's top left
    bool flipX = false, flipY = false;
    Color color = Color::White();
    float rasterScale = 1;  // a sprite's raster at this share of `rect`, stretched onto it
    TextStyle style;
    int canvas = 0;
    std::uint64_t revision = 0;  // changes whenever a canvas's pixels change (the still-screen check)
    std::vector<GeometryVertex> vertices;
};

/// Executes draw commands on a target of Width() x Height() pixels.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Draws the commands in order into the device's own target.
    virtual void Execute(const std::vector<DrawCommand>& commands) = 0;
    /// Shows what was drawn (a window); headless devices keep the picture.
    virtual void Present() = 0;
    /// The picture drawn by the last Execute, before Present, as RGBA.
    virtual Image ReadPixels() = 0;
    /// Draws the commands into a fresh offscreen image of the given size and reads it back as RGBA.
    virtual Image RenderToImage(const std::vector<DrawCommand>& commands, int width, int height) = 0;

    /// Text extent in pixels; wrapWidth > 0 wraps like a wrapping style would.
    virtual Vec2 MeasureText(const std::string& utf8, const TextStyle& style, float wrapWidth) = 0;
    /// The sprite rasterised at that pixel size as RGBA (paint masks); empty when the asset is missing.
    virtual Image RasterizeSprite(const std::string& asset, int width, int height) = 0;

    /// Paint canvases: RGBA textures the CPU updates. Ids are never 0.
    virtual int CreateCanvas(int width, int height) = 0;
    virtual void UpdateCanvas(int canvas, const Image& rgba) = 0;
    /// Uploads only the pixels of `rgba` inside the rectangle (pixels from the top left), the rest of the
    /// canvas kept: a stroke changes a few dabs of a canvas each frame.
    virtual void UpdateCanvasRect(int canvas, const Image& rgba, int x, int y, int w, int h) {
        (void)x, (void)y, (void)w, (void)h;
        UpdateCanvas(canvas, rgba);
    }
    virtual void DestroyCanvas(int canvas) = 0;

    /// A short description ("opengl, offscreen") for logs and benchmarks.
    virtual std::string Describe() const = 0;

    /// Sprite rasters are kept while drawn and within this many bytes (64 MiB unless set): past it the least
    /// recently drawn go first, never one the frame being drawn uses.
    static constexpr std::int64_t kDefaultRasterBudget = std::int64_t{64} << 20;
    virtual void SetRasterBudget(std::int64_t bytes) { (void)bytes; }
    /// Bytes of sprite rasters the device holds now.
    virtual std::int64_t RasterBytes() const { return 0; }
    /// A device no one looks at (headless) may draw a frame only when its pixels are read: Execute still
    /// makes every raster the frame uses, so the caches behave as when drawn, and ReadPixels draws it. On by
    /// default for headless devices; benchmarks of drawing turn it off.
    virtual void SetDrawOnlyWhenRead(bool on) { (void)on; }
    /// Counts the frames drawn (Execute calls); a mark for ReleaseNotDrawnSince.
    virtual std::uint64_t DrawMark() const { return 0; }
    /// Frees the cached sprite and text rasters that no frame drew after `mark` (what a scene left behind,
    /// once the next one has shown).
    virtual void ReleaseNotDrawnSince(std::uint64_t mark) { (void)mark; }

    /// A device with no display: SDL's offscreen video driver with its OpenGL renderer, or SDL's software
    /// renderer on a memory surface when that is unavailable (or when `software` is asked for).
    static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height, bool software = false);
};

}  // namespace Engine

/*
 * Keeps a reduced RGBA copy of a picture and draws it through a canvas on the render device.
 * SetPicture and Clear replace the copy and raise _revision; Collect creates the canvas when it is
 * first needed, uploads when _uploaded differs from _revision, then adds the draw commands.
 * ReleaseCanvas gives the canvas back, using the life token to tell whether the device still
 * exists.
 */
#include "game/shell/PictureSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Fields.h"

namespace Quillfin::UI::TakePicture {

namespace {

// The picture shrunk by a whole factor (each pixel the mean of a square of pixels), as RGBA.
Engine::Image ToRgbaShrunk(const Engine::Image& in, int maxSide) {
    Engine::Image out;
    // Other channel counts give an empty image, which Collect treats as no picture.
    if (in.Empty() || (in.channels != 3 && in.channels != 4)) return out;
    // Rounds up so the longer side fits: 4000 by 3000 with a limit of 720 gives step 6 and a 666
    // by 500 result, dropping the last 4 columns.
    const int step = std::max(1, (std::max(in.width, in.height) + maxSide - 1) / maxSide);
    out.width = std::max(1, in.width / step);
    out.height = std::max(1, in.height / step);
    out.channels = 4;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    const std::size_t c = static_cast<std::size_t>(in.channels);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // An RGB source adds 255 for each missing alpha value, so the mean stays 255, fully
            // opaque.
            unsigned sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < step; ++dy) {
                const std::uint8_t* p =
                    &in.pixels[(static_cast<std::size_t>(y * step + dy) * in.width + x * step) * c];
                for (int dx = 0; dx < step; ++dx, p += c)
                    for (std::size_t k = 0; k < 4; ++k)
                        sum[k] += k < c ? p[k] : 255;
            }
            std::uint8_t* o = &out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 4];
            const unsigned n = static_cast<unsigned>(step * step);
            for (int k = 0; k < 4; ++k)
                o[k] = static_cast<std::uint8_t>(sum[k] / n);
        }
    return out;
}

}  // namespace

PictureSprite::~PictureSprite() {
    ReleaseCanvas();
}

void PictureSprite::OnDestroy() {
    ReleaseCanvas();
}

// May run more than once, as OnDestroy and the destructor both call it: the id is zeroed, so a
// second call destroys nothing.
void PictureSprite::ReleaseCanvas() {
    if (_canvasId && _device && !_deviceToken.expired()) _device->DestroyCanvas(_canvasId);
    _canvasId = 0;
    _canvasWidth = _canvasHeight = 0;
    _device = nullptr;
}

void PictureSprite::SetPicture(const Engine::Image& picture) {
    _rgba = ToRgbaShrunk(picture, kMaxSide);
    ++_revision;
}

void PictureSprite::Clear() {
    _rgba = {};
    ++_revision;
    ReleaseCanvas();
}

void PictureSprite::Collect(const Engine::RenderContext& context, std::vector<Engine::DrawCommand>& out) {
    if (_rgba.Empty() || !context.device) return;
    if (_device && (_device != context.device || _deviceToken.expired())) {
        _canvasId = 0;  // that device is gone, and its canvases with it
        _device = nullptr;
    }
    // A picture of the same dimensions reuses the canvas and is only uploaded again.
    if (_canvasId && (_canvasWidth != _rgba.width || _canvasHeight != _rgba.height)) ReleaseCanvas();
    if (!_canvasId) {
        _canvasId = context.device->CreateCanvas(_rgba.width, _rgba.height);
        if (!_canvasId) return;
        _device = context.device;
        if (auto* rs = GetWorld().GetSystem<Engine::RenderSystem>()) _deviceToken = rs->LifeToken();
        _canvasWidth = _rgba.width;
        _canvasHeight = _rgba.height;
        // A stored picture means _revision is at least 1, so 0 forces an upload into the new
        // canvas.
        _uploaded = 0;
    }
    if (_uploaded != _revision) {
        _device->UpdateCanvas(_canvasId, _rgba);
        _uploaded = _revision;
    }

    const Engine::Transform& t = GetTransform();
    const Engine::Vec3 scale = t.LossyScale();
    // The tighter side decides, which keeps the proportions: 666 by 500 in a 4 by 4 size gives 4 /
    // 666, so about 4 by 3 units.
    const float fit =
        std::min(_size.x / static_cast<float>(_rgba.width), _size.y / static_cast<float>(_rgba.height));
    const float ppu = context.pixelsPerUnit;
    const float w = static_cast<float>(_rgba.width) * fit * std::fabs(scale.x) * ppu;
    const float h = static_cast<float>(_rgba.height) * fit * std::fabs(scale.y) * ppu;
    // The larger scale factor serves all four sides, so the border stays equally wide when the
    // object is stretched unevenly.
    const float border = std::max(0.0f, _border) * ppu * std::max(std::fabs(scale.x), std::fabs(scale.y));
    const Engine::Vec2 centre = context.ToPixels(t.Position().XY());
    // Half the diagonal bounds the picture at any rotation: 300 by 400 pixels gives 250, before
    // the border is added.
    const float reach = std::hypot(w, h) / 2 + border;
    if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > context.pixelSize.x ||
        centre.y - reach > context.pixelSize.y)
        return;
    const float degrees = t.Rotation();

    if (border > 0 && _borderColor.a > 0) {
        // Counter-clockwise on screen, where y grows downwards.
        const float c = std::cos(degrees * Engine::kDegToRad), s = std::sin(degrees * Engine::kDegToRad);
        const float hw = w / 2 + border, hh = h / 2 + border;
        // At 90 degrees c is 0 and s is 1, so the right-hand point (hw, 0) moves to (0, -hw),
        // which is up on screen.
        const auto corner = [&](float dx, float dy) {
            return Engine::GeometryVertex{{centre.x + dx * c + dy * s, centre.y - dx * s + dy * c},
                                          _borderColor};
        };
        const auto a = corner(-hw, -hh), b = corner(hw, -hh), d = corner(hw, hh), e = corner(-hw, hh);
        // The frame is a full rectangle of two triangles, added before the picture so that the
        // picture covers its middle.
        Engine::DrawCommand& frame = out.emplace_back();
        frame.kind = Engine::DrawCommand::Kind::Geometry;
        frame.vertices = {a, b, d, a, d, e};
    }
    Engine::DrawCommand& p = out.emplace_back();
    p.kind = Engine::DrawCommand::Kind::Canvas;
    p.canvas = _canvasId;
    p.revision = _revision;
    p.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
    p.pivot = {w / 2, h / 2};
    p.rotation = degrees;
    p.color = Engine::Color::White();
}

void PictureSprite::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_size", _size);
    v.Field("_border", _border);
    v.Field("_borderColor", _borderColor);
    v.Field("_sortingOrder", _sortingOrder);
}

}  // namespace Quillfin::UI::TakePicture

/*
 * Paints pointer strokes into a canvas in memory and has the device draw that canvas where the
 * sprite goes. DispatchPointer queues events, ProcessQueued hands them to the layers of one world,
 * and HandlePointer keeps a stroke state per finger. The canvas and mask are made in the first
 * Collect that has both a device and a sprite; pointer events before that do nothing. Each change
 * to the pixels must raise _revision, since Collect uploads only when it differs from _uploaded.
 */
#include "engine/render/PaintLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/PaintController.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {
constexpr int kMaxCanvasSide = 1024;

// A pointer event waiting for its world to be drawn, with the point in world units. The world
// pointer serves only to match events to the world being processed.
struct QueuedPointer {
    World* world;
    int finger;
    PaintLayer::Phase phase;
    Vec2 point;
};
std::vector<QueuedPointer>& Queue() {
    static std::vector<QueuedPointer> queue;
    return queue;
}

// Clamps and rounds to the nearest byte, so 0.5 becomes 128, the threshold that InsideMask and
// CoveredFraction use.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

PaintLayer::~PaintLayer() {
    ReleaseCanvas();
}

// Clearing the id and the device makes a second call harmless.
void PaintLayer::ReleaseCanvas() {
    // The device may have gone first (the window closes before the world): the token tells.
    if (_canvasId && _device && !_deviceToken.expired()) _device->DestroyCanvas(_canvasId);
    _canvasId = 0;
    _device = nullptr;
}

// Read from the sprite on each call, so the layer follows later changes: a sprite at 3 with an
// offset of 1 puts the layer at 4.
int PaintLayer::SortingOrder() const {
    const auto* sprite = GetComponent<SpriteRenderer>();
    return (sprite ? sprite->SortingOrder() : _sortingOrder) + _sortingOffset;
}

// One bit per finger: forbidding finger 1 turns 0b111 into 0b101.
void PaintLayer::SetFingerAllowed(int finger, bool allowed) {
    if (finger < 0 || finger >= static_cast<int>(_strokes.size())) return;
    if (allowed)
        _fingers |= 1u << finger;
    else
        _fingers &= ~(1u << finger);
}

void PaintLayer::SetOpacity(float o) {
    _opacity = std::clamp(o, 0.0f, 1.0f);
}

// Returns false when the sprite is unknown, cannot be rasterized or gets no device canvas. Collect
// then sets _failed and does not try again.
bool PaintLayer::Initialize(RenderDevice& device, const SpriteRenderer& sprite) {
    const SpriteInfo& info = SpriteAssets::Get(sprite.Sprite().name);
    if (!info.ok) return false;
    // A sprite 3 units wide at 64 pixels per unit gets 192 pixels; one 20 units wide would need
    // 1280 and is cut to 1024. The real density can thus be lower than _resolution, so other
    // methods work from _canvas.width.
    const int w = std::clamp(static_cast<int>(std::lround(info.size.x * _resolution)), 1, kMaxCanvasSide);
    const int h = std::clamp(static_cast<int>(std::lround(info.size.y * _resolution)), 1, kMaxCanvasSide);
    Image raster = device.RasterizeSprite(sprite.Sprite().name, w, h);
    if (raster.Empty()) return false;
    // The mask is the alpha of the rasterized sprite. It has to be copied before the raster is
    // moved into _picture below.
    _mask.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < _mask.size(); ++i)
        _mask[i] = raster.pixels[i * 4 + 3];
    _canvas.width = w;
    _canvas.height = h;
    _canvas.channels = 4;
    _canvas.pixels.assign(static_cast<size_t>(w) * h * 4, 0);
    if (_startFromSprite) {
        _picture = std::move(raster);
        _canvas.pixels = _picture.pixels;
    }
    // Counted once all three buffers have their final size: a 192 by 128 canvas takes 98304 bytes
    // plus 24576 for the mask, and another 98304 when the picture is kept.
    _held = HeldBlock(Held::Canvases, static_cast<std::int64_t>(_canvas.pixels.size() +
                                                                _picture.pixels.size() + _mask.size()));
    _canvasId = device.CreateCanvas(w, h);
    if (!_canvasId) return false;
    _device = &device;
    _wholeDirty = true;
    ++_revision;
    return true;
}

void PaintLayer::Reset() {
    if (!_initialized) return;
    if (_startFromSprite)
        _canvas.pixels = _picture.pixels;
    else
        std::fill(_canvas.pixels.begin(), _canvas.pixels.end(), 0);
    _wholeDirty = true;
    ++_revision;
}

// True means the point could be mapped, not that it lies on the canvas; InsideMask checks that.
bool PaintLayer::ToCanvas(Vec2 world, Vec2& pixel) const {
    const auto* sprite = GetComponent<SpriteRenderer>();
    if (!sprite || !_initialized) return false;
    const SpriteInfo& info = SpriteAssets::Get(sprite->Sprite().name);
    if (!info.ok) return false;
    // Local units about the pivot (the transform's scale and rotation undone), then canvas pixels.
    const Vec3 local =
        GetTransform().InverseTransformPoint(Vec3{world.x, world.y, GetTransform().Position().z});
    // The canvas's y runs down while local y runs up, hence the subtraction for v. For a 2 by 2
    // sprite with its pivot in the middle and a 128 by 128 canvas, local (0.5, 0.5) gives u = 0.75
    // and v = 0.25, which is pixel (96, 32).
    const float u = (local.x + info.pivot.x * info.size.x) / info.size.x;
    const float v = (info.pivot.y * info.size.y - local.y) / info.size.y;
    pixel = {u * static_cast<float>(_canvas.width), v * static_cast<float>(_canvas.height)};
    return true;
}

bool PaintLayer::InsideMask(Vec2 pixel) const {
    // Floor, not a plain cast: -0.3 must become -1 and be rejected, where truncation would give
    // column 0.
    const int x = static_cast<int>(std::floor(pixel.x)), y = static_cast<int>(std::floor(pixel.y));
    if (x < 0 || y < 0 || x >= _canvas.width || y >= _canvas.height) return false;
    return _mask[static_cast<size_t>(y) * _canvas.width + x] >= 128;
}

// Needs a sprite; the stroke code gets here only after ToCanvas has found one. A brush of 0.4 on a
// sprite 1 unit wide with 64 canvas pixels has radius 12.8, or 6.4 when the object is scaled by 2.
float PaintLayer::BrushRadiusPixels() const {
    const auto* sprite = GetComponent<SpriteRenderer>();
    const SpriteInfo& info = SpriteAssets::Get(sprite->Sprite().name);
    // The brush is sized in world units, so the object's scale shrinks it on the canvas.
    const float worldWidth = info.size.x * std::max(1e-4f, std::fabs(GetTransform().LossyScale().x));
    return std::max(0.5f, _brushSize * 0.5f * static_cast<float>(_canvas.width) / worldWidth);
}

void PaintLayer::MarkDirty(int x0, int y0, int x1, int y1) {
    if (_wholeDirty) return;
    // An empty rectangle means nothing is pending, so the new one replaces it instead of being
    // joined with it.
    if (_dirtyX1 <= _dirtyX0 || _dirtyY1 <= _dirtyY0) {
        _dirtyX0 = x0, _dirtyY0 = y0, _dirtyX1 = x1, _dirtyY1 = y1;
        return;
    }
    _dirtyX0 = std::min(_dirtyX0, x0), _dirtyY0 = std::min(_dirtyY0, y0);
    _dirtyX1 = std::max(_dirtyX1, x1), _dirtyY1 = std::max(_dirtyY1, y1);
}

void PaintLayer::Dab(Vec2 center) {
    const float radius = BrushRadiusPixels();
    const Color brush =
        PaintController::Current() ? PaintController::Current()->BrushColor() : Color::White();
    const int x0 = std::max(0, static_cast<int>(std::floor(center.x - radius - 1)));
    const int x1 = std::min(_canvas.width - 1, static_cast<int>(std::ceil(center.x + radius + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(center.y - radius - 1)));
    const int y1 = std::min(_canvas.height - 1, static_cast<int>(std::ceil(center.y + radius + 1)));
    // The loop bounds are inclusive, while MarkDirty takes exclusive right and bottom edges.
    if (x1 >= x0 && y1 >= y0) MarkDirty(x0, y0, x1 + 1, y1 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Measured from the pixel's centre, half a pixel in from its corner.
            const float dx = static_cast<float>(x) + 0.5f - center.x,
                        dy = static_cast<float>(y) + 0.5f - center.y;
            // A round brush with a one-pixel soft edge, limited by the sprite's shape.
            const float edge = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            const size_t i = static_cast<size_t>(y) * _canvas.width + x;
            const float cover = edge * static_cast<float>(_mask[i]) / 255.0f;
            if (cover <= 0) continue;
            std::uint8_t* p = &_canvas.pixels[i * 4];
            if (_erase) {
                // Erasing multiplies what is left, so overlapping dabs wear soft edges away: at
                // cover 0.5, alpha 255 drops to 128, then to 64. The colour bytes stay as they
                // are.
                p[3] = Byte(p[3] / 255.0f * (1 - cover));
                continue;
            }
            const float target[3] = {brush.r, brush.g, brush.b};
            for (int k = 0; k < 3; ++k)
                p[k] = Byte(p[k] / 255.0f + (target[k] - p[k] / 255.0f) * cover);
            // Taking the larger value keeps overlapping dabs of a translucent brush from building
            // up beyond the brush's own alpha.
            p[3] = std::max(p[3], Byte(cover * brush.a));
        }
}

void PaintLayer::StrokeTo(int finger, Vec2 pixel) {
    Stroke& s = _strokes[static_cast<size_t>(finger)];
    const float radius = BrushRadiusPixels();
    // Dabs a quarter brush apart make a smooth line however fast the finger moves.
    const float spacing = std::max(0.5f, radius * 0.25f);
    const Vec2 d = pixel - s.last;
    // With radius 12.8 the spacing is 3.2, so a move of 10 pixels takes 4 dabs, 2.5 pixels apart.
    // The loop starts at 1 because s.last already has its dab, and at least one dab is made even
    // without movement.
    const int n = std::max(1, static_cast<int>(std::ceil(d.Length() / spacing)));
    for (int i = 1; i <= n; ++i)
        Dab(s.last + d * (static_cast<float>(i) / static_cast<float>(n)));
    s.last = pixel;
    s.drew = true;
    ++_revision;
}

void PaintLayer::HandlePointer(int finger, Phase phase, Vec2 world) {
    if (finger < 0 || finger >= static_cast<int>(_strokes.size()) || !_initialized) return;
    Stroke& s = _strokes[static_cast<size_t>(finger)];
    Vec2 pixel;
    const bool onCanvas = ToCanvas(world, pixel);
    if (phase == Phase::Ended) {
        // A fast finger may lift far from its last move: the stroke runs on to where it lifted.
        if (s.active && onCanvas && _inputEnabled && FingerAllowed(finger) && IsActiveAndEnabled())
            StrokeTo(finger, pixel);
        // Cleared even when the lift is off the canvas or input is off, so the finger's next press
        // starts afresh.
        s = Stroke{};
        return;
    }
    if (!onCanvas) return;
    if (phase == Phase::Began) {
        s = Stroke{};
        // Recorded whether or not input is on, which is what lets a later move start the stroke
        // once input is switched on.
        s.pressedInside = InsideMask(pixel);
    }
    if (!s.active) {
        // A stroke starts only in a press that began on the area, with input on (perhaps switched on during
        // the press), and not again after FinishStroke in the same press.
        if (!s.pressedInside || s.finished || !_inputEnabled || !FingerAllowed(finger) ||
            !IsActiveAndEnabled() || !InsideMask(pixel))
            return;
        s.active = true;
        s.last = pixel;
        Dab(pixel);
        s.drew = true;
        ++_revision;
        return;
    }
    // The mask is not tested here: an active stroke may leave the shape and come back, and Dab
    // clips it pixel by pixel.
    if (!_inputEnabled || !FingerAllowed(finger)) return;
    StrokeTo(finger, pixel);
}

void PaintLayer::FinishStroke(int finger, bool forced) {
    if (finger < 0 || finger >= static_cast<int>(_strokes.size())) return;
    Stroke& s = _strokes[static_cast<size_t>(finger)];
    // When forced without an active stroke, this still sets finished, which stops the current
    // press from starting one. The flag lasts until the finger's next Began or Ended event.
    if (!s.active && !forced) return;
    s.active = false;
    s.finished = true;
}

void PaintLayer::DispatchPointer(World& world, int finger, Phase phase, Vec2 point) {
    // Applied when the frame is drawn, after the scripts of this frame have switched layers on or off.
    Queue().push_back({&world, finger, phase, point});
}

void PaintLayer::ProcessQueued(World& world) {
    auto& queue = Queue();
    if (queue.empty()) return;
    std::vector<QueuedPointer> mine;
    // Takes this world's events out of the shared queue before any layer handles them; those of
    // other worlds stay queued.
    std::erase_if(queue, [&](const QueuedPointer& q) {
        if (q.world != &world) return false;
        mine.push_back(q);
        return true;
    });
    const auto layers = world.FindObjectsOfType<PaintLayer>();
    for (const QueuedPointer& q : mine)
        for (PaintLayer* layer : layers)
            layer->HandlePointer(q.finger, q.phase, q.point);
}

// Counts only pixels inside the shape: 100 covered out of 400 gives 0.25. A layer that starts from
// its sprite begins at 1, and the result is 0 while there is no mask.
float PaintLayer::CoveredFraction() const {
    size_t inside = 0, covered = 0;
    for (size_t i = 0; i < _mask.size(); ++i) {
        if (_mask[i] < 128) continue;
        ++inside;
        if (_canvas.pixels[i * 4 + 3] >= 128) ++covered;
    }
    return inside ? static_cast<float>(covered) / static_cast<float>(inside) : 0.0f;
}

void PaintLayer::Collect(const RenderContext& context, std::vector<DrawCommand>& out) {
    auto* sprite = GetComponent<SpriteRenderer>();
    if (!sprite || sprite->Sprite().Empty()) {
        // Having a device but no sprite counts as a lasting failure, because _failed blocks the
        // later attempt to initialize.
        if (context.device && !_initialized) _failed = true;
        return;
    }
    if (!_initialized && !_failed && context.device) {
        _initialized = Initialize(*context.device, *sprite);
        _failed = !_initialized;
        auto* rs = GetWorld().GetSystem<RenderSystem>();
        // ReleaseCanvas needs this token: a default weak_ptr counts as expired, and the device
        // canvas would then not be destroyed.
        if (rs) _deviceToken = rs->LifeToken();
        // The layer now shows the picture itself, so that erasing reveals what lies beneath.
        if (_initialized && _startFromSprite) sprite->SetEnabled(false);
    }
    // A fully transparent layer skips the upload too; its changes stay marked and go out once it
    // is visible again.
    if (!_initialized || _opacity <= 0) return;
    if (_uploaded != _revision) {
        // Only the dabs since the last frame go to the device; a new or reset canvas goes whole.
        if (_wholeDirty)
            _device->UpdateCanvas(_canvasId, _canvas);
        else
            _device->UpdateCanvasRect(_canvasId, _canvas, _dirtyX0, _dirtyY0, _dirtyX1 - _dirtyX0,
                                      _dirtyY1 - _dirtyY0);
        // Cleared only after the upload, so the next dab starts a new dirty rectangle.
        _wholeDirty = false;
        _dirtyX0 = _dirtyY0 = _dirtyX1 = _dirtyY1 = 0;
        _uploaded = _revision;
    }
    // Placed exactly where the sprite is drawn (the sprite may be disabled: ask for its placement anyway).
    std::vector<DrawCommand> tmp;
    const Color tint = sprite->GetColor();
    // Opaque white only for this call, then the sprite's own colour is put back. The layer's
    // command takes its alpha from _opacity instead.
    sprite->SetColor({1, 1, 1, 1});
    sprite->Collect(context, tmp);
    sprite->SetColor(tint);
    if (tmp.empty()) return;
    // Keeps the placement of the sprite's first command and replaces what is drawn there.
    DrawCommand c = std::move(tmp.front());
    c.kind = DrawCommand::Kind::Canvas;
    c.name.clear();
    c.canvas = _canvasId;
    c.revision = _revision;
    // ToCanvas maps pointers without any flip, so the canvas is drawn unflipped to match.
    c.flipX = c.flipY = false;
    c.color = {1, 1, 1, _opacity};
    out.push_back(std::move(c));
}

// Visits the settings only; the canvas, the mask, the strokes and the allowed fingers are left
// out.
void PaintLayer::VisitFields(FieldVisitor& v) {
    v.Field("_resolution", _resolution);
    v.Field("_brushSize", _brushSize);
    v.Field("_erase", _erase);
    v.Field("_startFromSprite", _startFromSprite);
    v.Field("_opacity", _opacity);
    v.Field("_inputEnabled", _inputEnabled);
    v.Field("_sortingOffset", _sortingOffset);
}

}  // namespace Engine

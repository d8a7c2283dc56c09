#pragma once
// A paint layer: an RGBA canvas over the area of the object's sprite, masked by the sprite's shape. Fingers
// paint round strokes in the controller's brush colour, or erase (the oil the child wipes away).
#include <array>
#include <memory>
#include <vector>

#include "engine/core/HeldBytes.h"
#include "engine/render/Image.h"
#include "engine/render/Renderable.h"

namespace Engine {

class SpriteRenderer;

class PaintLayer : public Renderable {
public:
    /// Stroke events; the input wiring passes every pointer event the user interface did not take.
    enum class Phase { Began, Moved, Ended };

    ~PaintLayer() override;

    /// True once the canvas and its mask exist (after the first frame drawn with a render system).
    bool IsInitialized() const { return _initialized; }
    /// True when the canvas could not be made (no picture to mask by, no canvas on the device): the area
    /// will never paint, and callers treat it as absent.
    bool Failed() const { return _failed; }
    /// While on, fingers over the area paint; while off, the area ignores them.
    bool InputEnabled() const { return _inputEnabled; }
    void SetInputEnabled(bool on) { _inputEnabled = on; }
    /// Which fingers (0 to 2) may paint while input is on; all by default. A game that gives each area to
    /// the fingers that began on it keeps another finger's press from painting it.
    bool FingerAllowed(int finger) const { return finger >= 0 && finger < 3 && (_fingers >> finger & 1u); }
    void SetFingerAllowed(int finger, bool allowed);

    /// One pointer event in world units. A stroke begins when a press that began on the area is on it while
    /// input is on, and stays on this layer (clipped by the mask) until the finger lifts or FinishStroke.
    void HandlePointer(int finger, Phase phase, Vec2 world);
    /// Completes the finger's current stroke: nothing more is drawn from it until the finger is pressed
    /// again. `forced` also drops a stroke that has not yet drawn anything.
    void FinishStroke(int finger, bool forced = false);
    /// Sends one pointer event to every paint layer of the world (the input module's hook).
    /// Applied when the frame is drawn, so a script that switches a layer on in this frame's Update sees
    /// this frame's press paint.
    static void DispatchPointer(World& world, int finger, Phase phase, Vec2 point);
    /// Applies the queued pointer events of that world (the render system calls it each frame).
    static void ProcessQueued(World& world);

    /// Opacity of the layer as drawn, 0 to 1.
    float Opacity() const { return _opacity; }
    void SetOpacity(float o);
    /// Brush diameter in world units.
    float BrushSize() const { return _brushSize; }
    void SetBrushSize(float worldUnits) { _brushSize = worldUnits; }
    bool Erasing() const { return _erase; }
    void SetErasing(bool erase) { _erase = erase; }

    /// Share of the sprite's shape that the canvas covers (alpha at least one half), 0 to 1.
    float CoveredFraction() const;
    /// Empties the canvas, or (for a layer that starts from its sprite) restores the picture.
    void Reset();

    /// The canvas (RGBA, rows from the top of the sprite); empty until initialized.
    const Image& Canvas() const { return _canvas; }

    int SortingOrder() const override;
    void Collect(const RenderContext& context, std::vector<DrawCommand>& out) override;
    void VisitFields(FieldVisitor& v) override;

private:
    bool Initialize(RenderDevice& device, const SpriteRenderer& sprite);
    bool ToCanvas(Vec2 world, Vec2& pixel) const;
    bool InsideMask(Vec2 pixel) const;
    void Dab(Vec2 pixel);
    float BrushRadiusPixels() const;
    void StrokeTo(int finger, Vec2 pixel);
    void ReleaseCanvas();
    void MarkDirty(int x0, int y0, int x1, int y1);

    // Serialised.
    float _resolution = 64;  // canvas pixels per world unit
    float _brushSize = 0.4f;
    bool _erase = false;
    bool _startFromSprite = false;
    float _opacity = 1;
    bool _inputEnabled = true;
    int _sortingOffset = 1;  // drawn this far above its sprite

    bool _initialized = false;
    bool _failed = false;
    unsigned _fingers = 0b111u;
    Image _canvas;
    Image _picture;                   // the sprite's own pixels, for layers that start from it
    std::vector<std::uint8_t> _mask;  // 0-255 per canvas pixel
    HeldBlock _held;                  // the three above
    std::uint64_t _revision = 0;
    std::uint64_t _uploaded = 0;
    // The pixels changed since the last upload (x0, y0 inclusive, x1, y1 exclusive); all when whole.
    int _dirtyX0 = 0, _dirtyY0 = 0, _dirtyX1 = 0, _dirtyY1 = 0;
    bool _wholeDirty = true;
    int _canvasId = 0;
    RenderDevice* _device = nullptr;
    std::weak_ptr<const void> _deviceToken;
    struct Stroke {
        bool active = false;
        bool finished = false;  // finished by FinishStroke; the finger must lift before a new one
        bool drew = false;
        bool pressedInside = false;  // the press began on the area
        Vec2 last;
    };
    std::array<Stroke, 3> _strokes{};
};

}  // namespace Engine

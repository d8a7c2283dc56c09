#pragma once
// A picture made in memory (a photo just taken), shown in the world like a printed photo: centred on its
// object, inside a white border.
#include <cstdint>
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Renderable.h"

namespace Quillfin::UI::TakePicture {

/// Draws nothing until SetPicture. The picture keeps its proportions inside `_size` (world units, before
/// the transform's scale), rotated with the object; `_border` world units of `_borderColor` frame it.
class PictureSprite : public Engine::Renderable {
public:
    /// Longest side kept, in pixels: a print is shown far smaller than the photo it shows.
    static constexpr int kMaxSide = 720;

    ~PictureSprite() override;

    /// Shows a copy of an RGB or RGBA picture (scaled down by whole steps to at most kMaxSide).
    void SetPicture(const Engine::Image& picture);
    /// Shows nothing again and frees the picture.
    void Clear();
    bool HasPicture() const { return !_rgba.Empty(); }
    /// The picture as drawn (RGBA).
    const Engine::Image& Picture() const { return _rgba; }

    void Collect(const Engine::RenderContext& context, std::vector<Engine::DrawCommand>& out) override;
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void OnDestroy() override;

private:
    void ReleaseCanvas();

    Engine::Vec2 _size{4, 4};
    float _border = 0.15f;
    Engine::Color _borderColor = Engine::Color::White();

    Engine::Image _rgba;
    std::uint64_t _revision = 0, _uploaded = 0;
    int _canvasId = 0, _canvasWidth = 0, _canvasHeight = 0;
    Engine::RenderDevice* _device = nullptr;
    // Expires with the render device: a canvas of a device that is gone is not freed twice.
    std::weak_ptr<const void> _deviceToken;
};

}  // namespace Quillfin::UI::TakePicture

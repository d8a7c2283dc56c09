#pragma once
// An orthographic camera in world units: the visible height is twice the orthographic size (10 world
// units by default) and the width follows the target's aspect.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"

namespace Engine {

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };
    ~Camera() override;

    /// The camera that maps pointers and the screen: the first enabled camera tagged "MainCamera", else the
    /// screen camera with the smallest depth. Null when there is none.
    static Camera* Main();

    /// Half the visible height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    /// Cameras draw in increasing depth; a deeper one draws over the others.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color c) { _backgroundColor = c; }
    ClearFlags GetClearFlags() const { return _clearFlags; }
    void SetClearFlags(ClearFlags f) { _clearFlags = f; }

    /// A camera with a target size draws into its own image of that many pixels instead of the screen.
    void SetTargetSize(int width, int height);
    bool HasTarget() const { return _targetWidth > 0 && _targetHeight > 0; }
    int TargetWidth() const { return _targetWidth; }
    int TargetHeight() const { return _targetHeight; }

    /// Pixel size of what this camera draws into (its target, or the screen).
    int PixelWidth() const;
    int PixelHeight() const;
    /// Pixels per world unit.
    float PixelsPerUnit() const;
    /// The visible part of the world, in world units.
    Rect ViewRect() const;

    /// Pixels from the top left to the world plane at the point's depth (z = given pixel z, usually 0).
    Vec3 ScreenToWorld(Vec2 pixels) const;
    Vec3 ScreenToWorld(Vec3 pixels) const;
    /// World to pixels from the top left.
    Vec2 WorldToScreen(Vec3 world) const;

    /// Draws the scene through this camera into a new image (its target size, or the screen's) as 24-bit RGB.
    /// Empty when no render system is running.
    Image Capture() const;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5;
    float _depth = 0;
    Color _backgroundColor{0x1f / 255.0f, 0x6f / 255.0f, 0xb5 / 255.0f, 1};
    ClearFlags _clearFlags = ClearFlags::SolidColor;
    int _targetWidth = 0, _targetHeight = 0;
};

}  // namespace Engine

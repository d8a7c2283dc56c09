#pragma once
// Keeps a game whole on every screen shape: the camera widens just enough that the play area is on screen
// and clear of the buttons in the screen's corners.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Quillfin::Games::Commons {

/// On the main camera of a game scene. The canvas is always 1080 reference pixels high, so the corner
/// buttons take the same height on every screen but a narrow screen brings them nearer the middle; there
/// the camera's half-height grows above the scene's own (never below it) until the area is clear again.
/// The scene generators write the area and the corners (tools/scenegen, docs/scene-files.md).
class PlayArea : public Engine::Component {
public:
    /// The corners, in the order of the file: top left, top right, bottom left, bottom right.
    using Corners = std::array<Engine::Vec2, 4>;

    /// The smallest half-height, at least `base`, that shows the world rectangle [min, max] (centred on
    /// the camera) on a screen of that width over height, clear of each corner's (width, height) in
    /// reference pixels.
    static float FitOrthographicSize(Engine::Vec2 min, Engine::Vec2 max, const Corners& corners, float aspect,
                                     float base);

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Fit();

    Engine::Vec2 _min{-5, -4};
    Engine::Vec2 _max{5, 4};
    std::vector<Engine::Vec2> _corners;
    Engine::Ref<Engine::Camera> _camera;
    float _base = 5;
};

}  // namespace Quillfin::Games::Commons

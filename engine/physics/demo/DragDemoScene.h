#pragma once
// A scene built in code to try physics and input together: drag the box onto the goal, which lights up while
// they touch. Used by the windowed demo and by a headless test.
#include <filesystem>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class World;

/// Colours the goal's sprite: lit on every physics step where something touches it, dim otherwise.
class GoalLamp : public Component {
public:
    static constexpr Color kDim{0.45f, 0.5f, 0.6f, 1};
    static constexpr Color kLit{1, 0.9f, 0.2f, 1};

    bool IsLit() const { return _lit; }
    /// How often the light went on or off; each change is printed.
    int Changes() const { return _changes; }

    void OnCollisionStay2D(const Collision2D&) override { _touchedFrame = FrameNow(); }
    void OnTriggerStay2D(const Collision2D&) override { _touchedFrame = FrameNow(); }

protected:
    void LateUpdate() override;

private:
    long long FrameNow() const;
    long long _touchedFrame = -1;
    bool _lit = false;
    int _changes = 0;
};

/// The demo's own sprites (a box and a goal), to point AssetPaths at.
std::filesystem::path DragDemoAssetsDir();

/// Builds the scene into `world`: a camera, the box at (-3, 0), the goal at (2, 0), and a touch player that
/// lets the mouse or any finger drag the box. The world needs physics and input systems.
void BuildDragDemo(World& world);

}  // namespace Engine

#pragma once
// The shape the child drags at the bottom of a shape game; it belongs on the outline of its own tag.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/commons/GrabItem.h"
#include "game/games/shapes/HitArea.h"

namespace Quillfin::Games::Shapes::Shapes {

class ShapeGameController;

/// Drives the moving hint; on its goal it sparkles the goal, says its name, tells the game and goes away.
class Shape : public Commons::Gameplay::DragAndDrop::GrabItem {
public:
    /// The voice played when the shape reaches its goal (its colour, shape or size).
    Audio::AudioIdentifier AudioIdentifier = Audio::AudioIdentifier::None;

    /// Multiplies the inner object's scale on all three axes by `ratio`; the hit area follows.
    void ChangeShapeScale(float ratio);
    Engine::GameObject* InnerShape() const { return _shape.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnGoalAction() override;

private:
    Engine::Ref<Engine::GameObject> _shape;
    Engine::Ref<ShapeGameController> _gameController;
    HitArea _hitArea;
};

}  // namespace Quillfin::Games::Shapes::Shapes

#include "game/games/shapes/Shape.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudiosController.h"
#include "game/games/shapes/Goal.h"
#include "game/games/shapes/ShapeGameController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Shapes::Shapes {

void Shape::VisitFields(Engine::FieldVisitor& v) {
    v.Field("AudioIdentifier", AudioIdentifier);
    v.Field("_shape", _shape);
}

void Shape::Awake() {
    GrabItem::Awake();
    SetCanUseHelp(true);
}

void Shape::Start() {
    GrabItem::Start();
    _gameController = Utils::ObjectsHelper::GetGameController<ShapeGameController>();
}

void Shape::ChangeShapeScale(float ratio) {
    Engine::GameObject* shape = _shape.Get();
    if (!shape) return;
    Engine::Transform& t = shape->GetTransform();
    t.SetLocalScale(t.LocalScale() * ratio);
    // The collider is on this unscaled root: without this a small piece is as large as a large one to the
    // finger and to the goals.
    _hitArea.Scale(GetGameObject(), ratio);
}

void Shape::OnGoalAction() {
    // A second release on the goal (two fingers, a late event) must not count twice.
    if (OnGoal) return;
    GrabItem::OnGoalAction();
    if (Engine::GameObject* goal = Goal.Get())
        if (Shapes::Goal* g = goal->GetComponent<Shapes::Goal>()) g->PlayParticles();
    if (Audio::AudiosController* audio = Audio::AudiosController::Instance())
        audio->PlayAudio(AudioIdentifier, true);
    if (ShapeGameController* game = _gameController.Get()) game->Next();
    GetWorld().Destroy(GetGameObject());
}

}  // namespace Quillfin::Games::Shapes::Shapes

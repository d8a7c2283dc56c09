/*
 * Handles the drop of a piece that leaves nothing of itself behind. The shared goal handling of
 * GrabItem runs first, then the sparkle is set free, hole and piece are destroyed, and the
 * controller found in Start() is asked for the next piece.
 */
#include "game/games/completeimage/ImageCircle.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/games/completeimage/CompleteImageController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Puzzles::FillTheHoles {

void ImageCircle::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_particles", _particles);
    v.State("_gameController", _gameController);
    v.State("OnGoal", OnGoal);
    v.State("StartPosition", StartPosition);
}

void ImageCircle::Awake() {
    GrabItem::Awake();
    SetCanUseHelp(true);
}

void ImageCircle::Start() {
    GrabItem::Start();
    _gameController = Utils::ObjectsHelper::GetGameController<CompleteImage::CompleteImageController>();
}

void ImageCircle::OnGoalAction() {
    if (OnGoal) return;
    // Read before Goal is reset, because the hole is still needed for the sparkle's position and
    // for its own destruction.
    Engine::GameObject* hole = Goal.Get();
    GrabItem::OnGoalAction();
    SetDragEnabled(false);
    if (Engine::ParticleSystem* particles = _particles.Get()) {
        // The sparkle outlives the piece: it plays where the hole was, on its own.
        Engine::GameObject& sparkle = particles->GetGameObject();
        sparkle.GetTransform().SetParent(nullptr);
        if (hole) {
            Engine::Vec3 at = hole->GetTransform().Position();
            // Only x and y come from the hole: with the hole at (2, 1, 0) and the sparkle at z -3,
            // it plays at (2, 1, -3).
            at.z = sparkle.GetTransform().Position().z;
            sparkle.GetTransform().SetPosition(at);
        }
        particles->Play();
        GetWorld().Destroy(sparkle, 2.0);
    }
    if (hole) GetWorld().Destroy(*hole);
    Goal.Reset();
    GetWorld().Destroy(GetGameObject());
    if (CompleteImage::CompleteImageController* game = _gameController.Get()) game->Next();
}

}  // namespace Quillfin::Games::Puzzles::FillTheHoles

/*
 * Turns a correct drop into a placed digit with its feedback. The digit takes the position of its
 * box, the box is destroyed, then animation, particles and voice start together before the
 * controller is told to go on. Each of these is optional, so a digit lacking one still counts.
 */
#include "game/games/completeimage/Number.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudiosController.h"
#include "game/games/commons/GameController.h"
#include "game/shell/Animations.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Numbers::PlaceTheNumbers {

void Number::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_particles", _particles);
    v.Field("_animator", _animator);
    v.Field("_onGoalAudio", _onGoalAudio);
    v.State("OnGoal", OnGoal);
    v.State("StartPosition", StartPosition);
}

void Number::Awake() {
    GrabItem::Awake();
    SetCanUseHelp(true);
}

void Number::OnGoalAction() {
    if (OnGoal) return;
    Engine::GameObject* box = Goal.Get();
    GrabItem::OnGoalAction();
    SetDragEnabled(false);
    if (box) {
        GetTransform().SetPosition(box->GetTransform().Position());
        GetWorld().Destroy(*box);
    }
    Goal.Reset();
    if (Engine::Animator* animator = _animator.Get())
        animator->SetTrigger(std::string(Utils::Animations::Happy));
    if (Engine::ParticleSystem* particles = _particles.Get()) particles->Play();
    // Without the scene's audio controller the digit stays silent.
    if (Audio::AudiosController* audio = Audio::AudiosController::Instance())
        audio->PlayAudio(_onGoalAudio, true);
    // The controller is looked up at the drop instead of being stored, and only through the base
    // type, since Next() is all that is needed from it.
    if (auto* game = Utils::ObjectsHelper::GetGameController<Commons::GameController>()) game->Next();
}

}  // namespace Quillfin::Games::Numbers::PlaceTheNumbers

/*
 * Carries a piece from touch to release, where Goal alone decides between placing it and sending
 * it back. OnGoal is a latch that nothing here clears: once true, the piece no longer moves,
 * returns or makes a sound.
 */
#include "game/games/commons/DragNDropOnGoal.h"

#include "engine/core/Transform.h"
#include "game/games/commons/MovingHelp.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Commons::Gameplay::DragAndDrop {

void DragNDropOnGoal::Awake() {
    _canUseHelp = false;
}

void DragNDropOnGoal::Start() {
    StartPosition = GetTransform().Position();
    InitializeHelp();
}

void DragNDropOnGoal::InitializeHelp() {
    // Called from Start, so a subclass has already had its Awake in which to turn the hint on.
    if (_canUseHelp) Help = Utils::ObjectsHelper::GetHelp<Commons::Help::MovingHelp>();
}

void DragNDropOnGoal::OnTouchDownAction(Engine::Vec3 touchPosition) {
    PlayAudio(Audio::AudioIdentifier::TouchItem);
    OnTouchMoveAction(touchPosition);
    OnTouchDownAdditionalAction();
    // The hint hides while the child drags.
    if (_canUseHelp && !OnGoal && Help) Help->InterruptTimer();
}

void DragNDropOnGoal::OnTouchMoveAction(Engine::Vec3 touchPosition) {
    if (!OnGoal) DragNDrop::OnTouchMoveAction(touchPosition);
}

void DragNDropOnGoal::OnTouchUpAction() {
    // A goal destroyed while recorded reads as none.
    if (Goal) {
        if (Help) Help->InterruptTimer();
        // Must come before OnGoalAction, because PlayAudio is silent once OnGoal is true.
        PlayAudio(Audio::AudioIdentifier::GoodAnswer);
        OnGoalAction();
    } else {
        PlayAudio(Audio::AudioIdentifier::WrongAnswer);
        OnResetAction();
    }
}

void DragNDropOnGoal::PlayAudio(Audio::AudioIdentifier soundEffect) {
    if (!OnGoal) DragNDrop::PlayAudio(soundEffect);
}

void DragNDropOnGoal::OnGoalAction() {
    OnGoal = true;
}

void DragNDropOnGoal::OnResetAction() {
    // Restores depth too: a piece that started at (2, 1, 0) and was held at (5, 3, -0.1) returns
    // to (2, 1, 0).
    MoveToStartPosition();
    // Runs even for a placed piece, whereas the move and the hint timer are skipped.
    OnResetAdditionalAction();
    if (_canUseHelp && !OnGoal && Help) Help->InitTimer();
}

void DragNDropOnGoal::MoveToStartPosition() {
    if (!OnGoal) GetTransform().SetPosition(StartPosition);
}

}  // namespace Quillfin::Games::Commons::Gameplay::DragAndDrop

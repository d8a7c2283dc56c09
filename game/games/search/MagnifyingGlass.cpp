/*
 * Lets the dragged glass steer the hint: touching it stops the hint's timer, and releasing it
 * moves the hint's start to the glass and arms the timer again. The controller calls EndGame after
 * the last find, which starts the animator and ends that cycle.
 */
#include "game/games/search/MagnifyingGlass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/MovingHelp.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::HideNSeek {

void MagnifyingGlass::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_help", _help);
    v.State("_animator", _animator);
    v.State("_gameOver", _gameOver);
}

void MagnifyingGlass::Start() {
    if (!_help) _help = Utils::ObjectsHelper::GetHelp<Commons::Help::MovingHelp>();
    // The spin may sit on the glass's picture.
    _animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true);
    // Held off from the start so that the animation waits for EndGame.
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
}

void MagnifyingGlass::OnTouchDownAction(Engine::Vec3 touchPosition) {
    if (Commons::Help::MovingHelp* help = _help.Get()) help->InterruptTimer();
    DragNDrop::OnTouchDownAction(touchPosition);
}

void MagnifyingGlass::OnTouchUpAction() {
    // The controller has already stopped the timer by now; a release after the last find must not
    // arm it again.
    if (_gameOver) return;
    if (Commons::Help::MovingHelp* help = _help.Get())
        help->UpdateStartPosition(GetTransform().Position(), true);
}

void MagnifyingGlass::EndGame() {
    _gameOver = true;
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
}

}  // namespace Quillfin::Games::HideNSeek

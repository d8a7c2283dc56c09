#pragma once
// The magnifying glass the child drags over the scene to find the friends.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/games/commons/DragNDrop.h"

namespace Quillfin::Games::Commons::Help {
class MovingHelp;
}

namespace Quillfin::Games::HideNSeek {

/// Tagged "Player", with the lens's collider. Stays where it is released; its animator (the spin) is off
/// until EndGame(). Holding it hides the hint; letting go starts the hint from where it was left.
class MagnifyingGlass : public Commons::Gameplay::DragAndDrop::DragNDrop {
public:
    void OnTouchDownAction(Engine::Vec3 touchPosition) override;
    void OnTouchUpAction() override;
    /// Every friend is found: the glass spins, and letting it go no longer arms the hint.
    void EndGame();
    bool GameOver() const { return _gameOver; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Ref<Commons::Help::MovingHelp> _help;
    Engine::Ref<Engine::Animator> _animator;
    bool _gameOver = false;
};

}  // namespace Quillfin::Games::HideNSeek

#include "game/games/commons/GrabItem.h"

namespace Quillfin::Games::Commons::Gameplay::DragAndDrop {

void GrabItem::OnContactStay(const Engine::Collision2D& collision) {
    Engine::GameObject* other = collision.other.Get();
    if (!other || Goal) return;
    if (other->Tag() == GetGameObject().Tag()) Goal = other;
}

void GrabItem::OnContactExit(const Engine::Collision2D& collision) {
    // Leaving any object of the piece's tag clears the goal, even one other than the recorded goal. A side
    // destroyed mid-contact reports no object; its Ref in Goal already reads as none.
    Engine::GameObject* other = collision.other.Get();
    if (!other || !Goal) return;
    if (other->Tag() == GetGameObject().Tag()) Goal.Reset();
}

}  // namespace Quillfin::Games::Commons::Gameplay::DragAndDrop

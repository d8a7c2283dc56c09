/*
 * Filters contacts by tag before running the configured actions; the collision and trigger
 * callbacks both end up here.
 */
#include "game/games/commons/OnCollisionWithTag.h"

namespace Quillfin::Games::Commons {

void OnCollisionWithTag::OnContact(const Engine::Collision2D& collision) {
    const Engine::GameObject* other = collision.other.Get();
    if (!other || other->Tag() != _tag || _action.Empty()) return;
    _action.Invoke();
}

}  // namespace Quillfin::Games::Commons

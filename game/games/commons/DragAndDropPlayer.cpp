#include "game/games/commons/DragAndDropPlayer.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace Quillfin::Games::Commons::Gameplay::DragAndDrop {

void DragAndDropPlayer::OnInteraction(const Engine::PointerEventData& context, int touchId) {
    TouchHandler<DragNDrop>* handler = GetTouchHandler(touchId);
    if (!handler) return;
    // The input system has already put the screen position through the main camera at depth 0.
    const Engine::Vec3 position = context.world;

    if (!handler->IsInteracting()) {
        if (context.phase != Engine::PointerPhase::Began) return;
        auto* physics = GetWorld().GetSystem<Engine::PhysicsSystem>();
        if (!physics) return;
        Engine::Collider2D* collider = physics->OverlapPoint({position.x, position.y});
        if (!collider) return;
        DragNDrop* item = collider->GetGameObject().GetComponent<DragNDrop>();
        if (!item || !item->DragEnabled() || !IsObjectFree(*handler, item)) return;
        handler->Interact(item);
        item->OnTouchDownAction(position);
        return;
    }

    // An item destroyed while held only frees the finger at the end of its touch.
    DragNDrop* item = handler->GetObject();
    if (context.IsEnd()) {
        if (item) item->OnTouchUpAction();
        handler->Release();
    } else if (item) {
        item->OnTouchMoveAction(position);
    }
}

}  // namespace Quillfin::Games::Commons::Gameplay::DragAndDrop

#include "game/games/drawpoints/DrawPointsPlayer.h"

#include "engine/scene/Fields.h"

namespace Quillfin::Games::DrawPoints {

void DrawPointsPlayer::VisitFields(Engine::FieldVisitor& v) {
    v.State("MainObject", MainObject);
}

void DrawPointsPlayer::OnInteraction(const Engine::PointerEventData& context, int touchId) {
    Commons::Gameplay::TouchHandler<DrawPointsController>* handler = GetTouchHandler(touchId);
    if (!handler) return;
    // The input system has already put the screen position through the main camera at depth 0.
    const Engine::Vec3 position = context.world;

    if (!handler->IsInteracting()) {
        // Only a touch that begins: an ending or moving touch that passes over the dot would hold the
        // drawing with no finger down, or take it in the middle of a stroke.
        if (context.phase != Engine::PointerPhase::Began) return;
        DrawPointsController* drawing = MainObject.Get();
        if (!drawing || !IsObjectFree(*handler, drawing)) return;
        if (!ColliderAt(position, drawing->GetCurrentPointCollider())) return;
        handler->Interact(drawing);
        drawing->OnTouchDownAction(position);
        return;
    }

    DrawPointsController* drawing = handler->GetObject();
    if (context.IsEnd()) {
        if (drawing) drawing->OnTouchUpAction();
        handler->Release();
    } else if (drawing && drawing->OnTouchMoveAction(position)) {
        handler->Release();
    }
}

}  // namespace Quillfin::Games::DrawPoints

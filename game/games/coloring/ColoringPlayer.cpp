/*
 * Turns a finger's press and lift into Enable and Disable calls on the area it began on. The press
 * stores the area's collider in the finger's handler, and the lift finds the area again from that
 * collider through the controller. Moves have no effect here.
 */
#include "game/games/coloring/ColoringPlayer.h"

#include "engine/scene/Fields.h"
#include "game/games/coloring/ColoringController.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Coloring::Coloring {

void ColoringPlayer::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_coloringController", _coloringController);
}

void ColoringPlayer::Start() {
    if (!_coloringController)
        _coloringController = Utils::ObjectsHelper::GetGameController<ColoringController>();
}

void ColoringPlayer::OnInteraction(const Engine::PointerEventData& context, int touchId) {
    auto* handler = GetTouchHandler(touchId);
    if (!handler) return;
    ColoringController* controller = _coloringController.Get();
    if (!handler->IsInteracting()) {
        // A finger that came down too early or beside the areas stays free: sliding onto an area
        // later starts nothing, as only Began gets past here.
        if (context.phase != Engine::PointerPhase::Began || !controller || !controller->Ready()) return;
        ColoringPart* part = controller->GetTouchedColoringPart(context.world);
        if (!part) return;
        handler->Interact(part->Collider());
        part->Enable(touchId);
        Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::BubbleTouch);
        return;
    }
    if (!context.IsEnd()) return;
    // The part counts its own fingers: it stops painting once the last one has lifted.
    if (ColoringPart* part = controller ? controller->PartFor(handler->GetObject()) : nullptr)
        part->Disable(touchId);
    // Released even when no area was found, so the finger can take a new one.
    handler->Release();
}

}  // namespace Quillfin::Games::Coloring::Coloring

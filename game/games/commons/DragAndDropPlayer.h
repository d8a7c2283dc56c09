#pragma once
// The touch player of every drag-and-drop game.
#include "game/games/commons/DragNDrop.h"
#include "game/games/commons/Player.h"

namespace Quillfin::Games::Commons::Gameplay::DragAndDrop {

/// A finger that begins over an enabled item nobody else holds picks it up; the item then follows that
/// finger until the touch ends. A finger that begins on empty space picks nothing, even sliding onto an item.
class DragAndDropPlayer : public Player<DragNDrop> {
protected:
    void OnInteraction(const Engine::PointerEventData& context, int touchId) override;
};

}  // namespace Quillfin::Games::Commons::Gameplay::DragAndDrop

#include "game/games/commons/DragNDrop.h"

#include "engine/core/Transform.h"
#include "game/games/commons/GameAudio.h"

namespace Quillfin::Games::Commons::Gameplay::DragAndDrop {

void DragNDrop::OnTouchDownAction(Engine::Vec3 touchPosition) {
    PlayAudio(Audio::AudioIdentifier::TouchItem);
    OnTouchMoveAction(touchPosition);
}

void DragNDrop::OnTouchUpAction() {}

void DragNDrop::OnTouchMoveAction(Engine::Vec3 touchPosition) {
    // The item's centre jumps to the finger, in front of the pieces at rest.
    GetTransform().SetPosition({touchPosition.x, touchPosition.y, ZGrabPosition()});
}

void DragNDrop::PlayAudio(Audio::AudioIdentifier soundEffect) {
    GameAudio::PlayAudio(soundEffect);
}

}  // namespace Quillfin::Games::Commons::Gameplay::DragAndDrop

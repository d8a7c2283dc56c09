#pragma once
// An item that a finger can hold and move, held by the scene's DragAndDropPlayer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/audio/AudioIdentifier.h"

namespace Quillfin::Games::Commons::Gameplay::DragAndDrop {

/// Follows the finger that holds it at depth ZGrabPosition, in front of the items at depth 0.
class DragNDrop : public Engine::Component {
public:
    /// Depth at which a held item is placed (world units; smaller is nearer the viewer). -0.1 by default.
    virtual float ZGrabPosition() const { return _zGrabPosition; }
    virtual void SetZGrabPosition(float z) { _zGrabPosition = z; }

    /// Whether a finger may pick the item up (the component's own Enabled() is the engine's switch).
    bool DragEnabled() const { return _dragEnabled; }
    void SetDragEnabled(bool enabled) { _dragEnabled = enabled; }

    /// A finger picked the item at `touchPosition` (world units; only x and y are used).
    virtual void OnTouchDownAction(Engine::Vec3 touchPosition);
    /// The finger that holds the item let go (lifted or cancelled).
    virtual void OnTouchUpAction();
    /// The finger that holds the item moved to `touchPosition` (world units).
    virtual void OnTouchMoveAction(Engine::Vec3 touchPosition);

protected:
    /// Plays a sound effect when the game has a sound controller.
    virtual void PlayAudio(Audio::AudioIdentifier soundEffect);

private:
    float _zGrabPosition = -0.1f;
    bool _dragEnabled = true;
};

}  // namespace Quillfin::Games::Commons::Gameplay::DragAndDrop

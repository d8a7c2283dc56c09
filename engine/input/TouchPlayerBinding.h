#pragma once
// The four pointer streams a scene's touch player listens to.
#include "engine/input/PointerEventData.h"

namespace Engine {

/// Implemented by a component that plays a scene with fingers (a touch player). The input system finds every
/// active and enabled component implementing it and calls it for each pointer event that no widget took, in
/// the order the events happened: mouse events on OnMouseInteraction, fingers 0, 1 and 2 on their own entry.
/// The mouse and finger 0 carry the same finger number, so a player that indexes by finger treats them as
/// one.
class TouchPlayerBinding {
public:
    virtual ~TouchPlayerBinding() = default;
    virtual void OnMouseInteraction(const PointerEventData&) {}
    virtual void OnTouch0Interaction(const PointerEventData&) {}
    virtual void OnTouch1Interaction(const PointerEventData&) {}
    virtual void OnTouch2Interaction(const PointerEventData&) {}
};

}  // namespace Engine

#pragma once
// Writes a clip's tracks onto an object and its children, and puts each property back when no clip drives
// it any more. Relative tracks play over the object's rest pose, which follows what other code does to the
// object meanwhile: a move or a turn shifts the rest pose by as much, a rescale multiplies it, a new tint or
// alpha replaces it.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;

class AnimatedPose {
public:
    /// Samples `clip` at `localTime` seconds onto `root` (tracks whose target child is missing are skipped),
    /// then puts back every property that this clip does not drive. A null clip puts everything back.
    void Apply(GameObject& root, const AnimationClip* clip, float localTime);
    /// Puts every driven property back to its rest value and forgets it.
    void RestoreAll();
    /// Properties currently driven (tests, the driver).
    size_t DrivenCount() const { return _slots.size(); }

    /// The child at `path` ("Body/Eye", names separated by '/') below `root`, or null; empty is `root`.
    static GameObject* FindChild(GameObject& root, const std::string& path);

private:
    struct Slot {
        Ref<GameObject> object;
        std::string target;
        TrackProperty property = TrackProperty::Position;
        bool absolute = false;
        TrackValue rest;     // the property without the clip
        TrackValue applied;  // the last sample played over it
        TrackValue written;  // what the property read right after the last write
        bool used = false;
    };

    void RestoreUnused();
    Slot* FindSlot(const std::string& target, TrackProperty property);
    static void FollowOutsideChanges(Slot& slot, const TrackValue& current);
    static TrackValue Compose(const Slot& slot, const TrackValue& sample);

    std::vector<Slot> _slots;
};

}  // namespace Engine

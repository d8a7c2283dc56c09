/*
 * Plays sampled clips onto live objects while remembering what each property would be without
 * them. For every track, Apply resolves the target with FindChild, reads the property, lets
 * FollowOutsideChanges fold foreign writes into the slot's rest value, then writes what Compose
 * makes of rest and sample. A slot, found by target path and property, carries that state from
 * frame to frame. The read after each write matters as much as the write: the next frame compares
 * against it to tell its own work from someone else's. Slots the current clip leaves untouched are
 * written back to rest and erased.
 */
#include "engine/anim/AnimatedPose.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

namespace {

// Reads the property as a track value; false when the object has nothing to drive (no sprite renderer).
bool Read(GameObject& o, TrackProperty p, TrackValue& out) {
    Transform& t = o.GetTransform();
    switch (p) {
        case TrackProperty::Position: {
            const Vec3 v = t.LocalPosition();
            out.v = {v.x, v.y, v.z, 0};
            return true;
        }
        case TrackProperty::Scale: {
            const Vec3 v = t.LocalScale();
            out.v = {v.x, v.y, v.z, 0};
            return true;
        }
        case TrackProperty::Rotation:
            out.v = {t.LocalRotation(), 0, 0, 0};
            return true;
        case TrackProperty::Active:
            out.v = {o.ActiveSelf() ? 1.0f : 0.0f, 0, 0, 0};
            return true;
        // The remaining properties live on the sprite renderer, so only they pay for the component
        // lookup below.
        default:
            break;
    }
    auto* sprite = o.GetComponent<SpriteRenderer>();
    if (!sprite) return false;
    const Color c = sprite->GetColor();
    switch (p) {
        case TrackProperty::Tint:
            // The fourth number stays 0 instead of carrying alpha. Values are compared whole, so
            // otherwise a fade would look like an outside change to the tint.
            out.v = {c.r, c.g, c.b, 0};
            break;
        case TrackProperty::Alpha:
            out.v = {c.a, 0, 0, 0};
            break;
        case TrackProperty::SpriteEnabled:
            out.v = {sprite->Enabled() ? 1.0f : 0.0f, 0, 0, 0};
            break;
        case TrackProperty::Sprite:
            out.text = sprite->Sprite().name;
            break;
        default:
            break;
    }
    return true;
}

// Flags and sprites are set only when they differ, so a clip that holds one for many frames does
// not call the setter each time. Any flag number other than 0 counts as on.
void Write(GameObject& o, TrackProperty p, const TrackValue& value) {
    Transform& t = o.GetTransform();
    const auto& v = value.v;
    switch (p) {
        case TrackProperty::Position:
            t.SetLocalPosition({v[0], v[1], v[2]});
            return;
        case TrackProperty::Scale:
            t.SetLocalScale({v[0], v[1], v[2]});
            return;
        case TrackProperty::Rotation:
            t.SetLocalRotation(v[0]);
            return;
        case TrackProperty::Active:
            if (o.ActiveSelf() != (v[0] != 0)) o.SetActive(v[0] != 0);
            return;
        default:
            break;
    }
    auto* sprite = o.GetComponent<SpriteRenderer>();
    if (!sprite) return;
    Color c = sprite->GetColor();
    switch (p) {
        case TrackProperty::Tint:
            // Tint keeps the present alpha, and the alpha case below keeps the present tint, so
            // tracks for both can run on one renderer in either order.
            sprite->SetColor({v[0], v[1], v[2], c.a});
            break;
        case TrackProperty::Alpha:
            c.a = v[0];
            sprite->SetColor(c);
            break;
        case TrackProperty::SpriteEnabled:
            if (sprite->Enabled() != (v[0] != 0)) sprite->SetEnabled(v[0] != 0);
            break;
        case TrackProperty::Sprite:
            if (sprite->Sprite().name != value.text) sprite->SetSprite(SpriteAsset{value.text});
            break;
        default:
            break;
    }
}

// Rest and sample add up for these: a rest x of 5 under an offset of 2 shows as 7.
bool Additive(TrackProperty p) {
    return p == TrackProperty::Position || p == TrackProperty::Rotation;
}
// Here the sample is a factor: a rest alpha of 0.5 under a sample of 0.5 shows as 0.25.
bool Multiplied(TrackProperty p) {
    return p == TrackProperty::Scale || p == TrackProperty::Tint || p == TrackProperty::Alpha;
}

}  // namespace

GameObject* AnimatedPose::FindChild(GameObject& root, const std::string& path) {
    GameObject* current = &root;
    std::string_view rest = path;
    // Runs for every track every frame: walk the path in place.
    while (current && !rest.empty()) {
        // For "Body/Eye" the first round takes "Body" and leaves "Eye"; the second finds no slash,
        // takes all of "Eye" and leaves nothing, which ends the loop.
        const size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        // The missing slash needs its own case: npos + 1 wraps to 0, which would hand back the
        // same text and never finish.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Empty names are stepped over, so "Body//Eye" finds the same child as "Body/Eye".
        if (name.empty()) continue;
        GameObject* next = nullptr;
        // Only direct children are searched. Of several with one name the first wins, and one
        // awaiting destruction is passed over so that its replacement is found at once.
        for (Transform* child : current->GetTransform().Children())
            if (child->Owner().Name() == name && !child->Owner().IsDestroyPending()) {
                next = &child->Owner();
                break;
            }
        current = next;
    }
    return current;
}

// The pointer leads into _slots and holds only until a slot is added or erased, so don't keep it
// beyond the current track.
AnimatedPose::Slot* AnimatedPose::FindSlot(const std::string& target, TrackProperty property) {
    for (auto& s : _slots)
        if (s.property == property && s.target == target) return &s;
    return nullptr;
}

// Takes the clip's last share back out of what the property reads now. With rest 10 and offset 2
// the object was left at 12; moved to 15 by other code, its rest becomes 13. For scale, rest 2
// under factor 0.5 was left at 1; set to 3, its rest becomes 6.
void AnimatedPose::FollowOutsideChanges(Slot& slot, const TrackValue& current) {
    if (current == slot.written) return;
    // Someone else wrote the property since our last write: their change becomes part of the rest pose.
    if (slot.absolute || IsDiscrete(slot.property)) {
        slot.rest = current;
    } else if (Additive(slot.property)) {
        for (size_t i = 0; i < 3; ++i)
            slot.rest.v[i] = current.v[i] - slot.applied.v[i];
    } else if (slot.property == TrackProperty::Scale) {
        // A rescale during the clip multiplies the rest scale; under a zero factor the ratio is lost, so what
        // was written is taken as it is.
        for (size_t i = 0; i < 3; ++i)
            slot.rest.v[i] = slot.applied.v[i] != 0 ? current.v[i] / slot.applied.v[i] : current.v[i];
    } else {
        slot.rest = current;  // code sets colours outright
    }
    slot.written = current;
}

TrackValue AnimatedPose::Compose(const Slot& slot, const TrackValue& sample) {
    if (slot.absolute || IsDiscrete(slot.property)) return sample;
    TrackValue out = slot.rest;
    for (size_t i = 0; i < 3; ++i) {
        if (Additive(slot.property)) out.v[i] = slot.rest.v[i] + sample.v[i];
        if (Multiplied(slot.property)) out.v[i] = slot.rest.v[i] * sample.v[i];
    }
    return out;
}

void AnimatedPose::Apply(GameObject& root, const AnimationClip* clip, float localTime) {
    // Tracks that find their target mark their slot again below; whatever stays unmarked is put
    // back at the end.
    for (auto& s : _slots)
        s.used = false;
    if (clip) {
        for (const AnimationTrack& track : clip->Tracks()) {
            GameObject* target = FindChild(root, track.target);
            if (!target) continue;
            TrackValue current;
            if (!Read(*target, track.property, current)) continue;
            Slot* slot = FindSlot(track.target, track.property);
            if (slot && (slot->object.Get() != target || slot->absolute != track.absolute)) {
                // Another child took the path, or the way of playing changed: start over from its pose.
                if (GameObject* old = slot->object.Get()) Write(*old, slot->property, slot->rest);
                // Old and new target can be the same object when only `absolute` changed. The
                // restore has then just altered the property, and the earlier reading would make
                // the old clip's value the new rest.
                if (!Read(*target, track.property, current)) continue;
                *slot = Slot{};
            }
            if (!slot || !slot->object) {
                if (!slot) slot = &_slots.emplace_back();
                slot->object = Ref<GameObject>(target);
                slot->target = track.target;
                slot->property = track.property;
                slot->absolute = track.absolute;
                slot->rest = current;
                // With `written` equal to `current`, the FollowOutsideChanges call below finds
                // nothing to fold in for a fresh slot.
                slot->written = current;
                slot->applied = TrackValue{};
            }
            FollowOutsideChanges(*slot, current);
            slot->applied = track.Sample(localTime);
            // While a track holds, rest is written rather than nothing, so a looping clip that
            // wraps to before its first key undoes the swap of the previous round.
            Write(*target, track.property,
                  track.Holds(localTime) ? slot->rest : Compose(*slot, slot->applied));
            // Stores what the property reports, not what was sent, so a setter that rounds or
            // adjusts the value is not mistaken for an outside change.
            Read(*target, track.property, slot->written);
            slot->used = true;
        }
    }
    // What this clip does not drive goes back to rest.
    RestoreUnused();
}

void AnimatedPose::RestoreAll() {
    for (auto& s : _slots)
        s.used = false;
    RestoreUnused();
}

void AnimatedPose::RestoreUnused() {
    // Erasing moves the next slot into place i, so i advances only past slots that are kept.
    for (size_t i = 0; i < _slots.size();) {
        Slot& s = _slots[i];
        // A slot whose object is gone is dropped even if it was used.
        if (s.used && s.object) {
            ++i;
            continue;
        }
        if (GameObject* o = s.object.Get()) {
            TrackValue current;
            if (Read(*o, s.property, current)) {
                // Changes made since the last write must be folded in first, or the restore would
                // wipe them out.
                FollowOutsideChanges(s, current);
                Write(*o, s.property, s.rest);
            }
        }
        _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace Engine

#pragma once
// A clip: keyframe tracks over time, each driving one property of the animated object or of a child.
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Easing.h"

namespace Engine {

/// What a track drives. Position, Scale, Rotation are the target's local transform; Tint (rgb) and Alpha
/// are its SpriteRenderer's colour; Active is a child's active flag, SpriteEnabled the sprite's enabled
/// flag; Sprite swaps the SpriteRenderer's sprite.
enum class TrackProperty { Position, Scale, Rotation, Tint, Alpha, Active, SpriteEnabled, Sprite };

/// The data name of a property ("position", "spriteEnabled"); ParseTrackProperty reads it back.
const char* TrackPropertyName(TrackProperty p);
std::optional<TrackProperty> ParseTrackProperty(std::string_view name);
/// Whether values jump from key to key (flags, sprites) rather than blend.
bool IsDiscrete(TrackProperty p);

/// A track's value at one moment: up to four numbers (a flag is 0 or 1), or a sprite name.
struct TrackValue {
    std::array<float, 4> v{0, 0, 0, 0};
    std::string text;
    bool operator==(const TrackValue&) const = default;
};

struct Keyframe {
    float time = 0;  // seconds from the clip's start
    TrackValue value;
    Ease ease = Ease::Linear;  // how the segment from this key to the next runs
};

/// One property of one object over time. Relative tracks (the default) play on top of the object's own
/// pose: positions and rotations are offsets, scales, tints and alphas are factors. Absolute tracks set
/// the value itself. Flags and sprites are always absolute.
struct AnimationTrack {
    std::string target;  // child path from the animated object ("Face", "Body/Eye"); empty for itself
    TrackProperty property = TrackProperty::Position;
    bool absolute = false;
    std::vector<Keyframe> keys;  // sorted by time, at least one

    /// The value at `time` seconds: the first key's before it, the last key's after the end.
    TrackValue Sample(float time) const;
    /// Before the first key a flag or sprite track leaves the property as it was (a swap "at 0.2 s").
    bool Holds(float time) const { return IsDiscrete(property) && !keys.empty() && time < keys.front().time; }
};

class AnimationClip {
public:
    /// Reads a clip from its data form; null with `error` set ("track 2: key 1: expected a number").
    static std::shared_ptr<const AnimationClip> FromJson(const nlohmann::json& data, std::string& error);

    /// Seconds; the data's "length", or the time of the last key of any track.
    float Length() const { return _length; }
    bool Loop() const { return _loop; }
    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    /// Where a clip that has played `time` seconds is: wrapped when looping, held at the end otherwise.
    float LocalTime(float time) const;

private:
    float _length = 0;
    bool _loop = false;
    std::vector<AnimationTrack> _tracks;
};

}  // namespace Engine

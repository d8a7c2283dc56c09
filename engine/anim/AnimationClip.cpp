/*
 * Turns a clip's JSON into keyframe tracks and works out their values at a given time. FromJson
 * checks the clip's own fields and passes each track to ReadTrack, which passes each key's value
 * to ReadValue. These helpers return an empty string on success; otherwise the text travels up,
 * each level putting its position in front, and the first problem ends the reading. Sample relies
 * on what the reading enforces, above all keys in time order. LocalTime turns the time played into
 * a time within the clip, the one to sample at.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/scene/SceneLoader.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

struct PropertyName {
    TrackProperty property;
    const char* name;
};
// Serves both directions, name to property and back. A property without a row here cannot be used
// in data and prints as "?".
constexpr PropertyName kProperties[] = {{TrackProperty::Position, "position"},
                                        {TrackProperty::Scale, "scale"},
                                        {TrackProperty::Rotation, "rotation"},
                                        {TrackProperty::Tint, "tint"},
                                        {TrackProperty::Alpha, "alpha"},
                                        {TrackProperty::Active, "active"},
                                        {TrackProperty::SpriteEnabled, "spriteEnabled"},
                                        {TrackProperty::Sprite, "sprite"}};

// `out` is left alone on failure, so a caller may try another form of the value afterwards.
bool ReadNumber(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Numbers in a list of minCount to maxCount entries.
bool ReadNumbers(const Json& j, TrackValue& out, size_t minCount, size_t maxCount) {
    // maxCount must not exceed the four numbers a TrackValue holds, since entries are stored by
    // index without a further check.
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    // Numbers the list leaves out keep what the caller put in `out`, which is how a missing z gets
    // its default.
    for (size_t i = 0; i < j.size(); ++i)
        if (!ReadNumber(j[i], out.v[i])) return false;
    return true;
}

// One key's value in the form its property takes; an empty string when it fits, else what was expected.
std::string ReadValue(TrackProperty property, const Json& j, TrackValue& out) {
    switch (property) {
        case TrackProperty::Position:
            // A position without z gets 0, so a relative track leaves the depth where it is.
            out.v = {0, 0, 0, 0};
            return ReadNumbers(j, out, 2, 3) ? "" : "expected [x, y] or [x, y, z]";
        case TrackProperty::Scale: {
            // A single number scales all three axes alike.
            float s = 0;
            if (ReadNumber(j, s)) {
                out.v = {s, s, s, 0};
                return "";
            }
            // A missing z is factor 1, not 0, which would flatten the object: [2, 3] becomes 2, 3,
            // 1.
            out.v = {1, 1, 1, 0};
            return ReadNumbers(j, out, 2, 3) ? "" : "expected a number or [x, y] or [x, y, z]";
        }
        case TrackProperty::Rotation:
        case TrackProperty::Alpha:
            return ReadNumber(j, out.v[0]) ? "" : "expected a number";
        case TrackProperty::Tint:
            if (j.is_string()) {
                const std::string s = j.get<std::string>();
                if (s.size() != 7 || s[0] != '#') return "expected \"#rrggbb\" (alpha has its own track)";
                for (size_t i = 0; i < 3; ++i) {
                    // Channel i has its two digits at 1 + 2i and 2 + 2i. In "#ff8000" green is '8'
                    // and '0', so 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
                    const int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
                    if (hi < 0 || lo < 0) return "expected \"#rrggbb\"";
                    out.v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
                }
                return "";
            }
            return ReadNumbers(j, out, 3, 3) ? "" : "expected \"#rrggbb\" or [r, g, b]";
        case TrackProperty::Active:
        case TrackProperty::SpriteEnabled:
            if (!j.is_boolean()) return "expected true or false";
            out.v[0] = j.get<bool>() ? 1.0f : 0.0f;
            return "";
        case TrackProperty::Sprite:
            if (!j.is_string() || j.get<std::string>().empty()) return "expected a sprite name";
            out.text = j.get<std::string>();
            return "";
    }
    return "unknown property";
}

// Fills `track` as it goes, so after an error it is half read and must be thrown away, as FromJson
// does. Unknown fields are refused first, so a misspelt name is reported instead of silently
// leaving a default in force.
std::string ReadTrack(const Json& j, AnimationTrack& track, Ease defaultEase) {
    if (!j.is_object()) return "expected an object";
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "property" && key != "absolute" && key != "ease" && key != "keys")
            return "unknown field \"" + key + "\"";
    if (auto t = j.find("target"); t != j.end()) {
        if (!t->is_string()) return "target: expected a child path";
        track.target = t->get<std::string>();
    }
    auto p = j.find("property");
    if (p == j.end() || !p->is_string())
        return "property: expected one of position, scale, rotation, tint, "
               "alpha, active, spriteEnabled, sprite";
    auto property = ParseTrackProperty(p->get<std::string>());
    if (!property) return "property: unknown \"" + p->get<std::string>() + "\"";
    track.property = *property;
    if (track.property == TrackProperty::Active && track.target.empty())
        return "active: a clip cannot switch off its own object (use spriteEnabled, or target a child)";
    if (auto a = j.find("absolute"); a != j.end()) {
        if (!a->is_boolean()) return "absolute: expected true or false";
        track.absolute = a->get<bool>();
    }
    // The narrowest setting wins: a key's ease over the track's, the track's over the clip's.
    Ease trackEase = defaultEase;
    if (auto e = j.find("ease"); e != j.end()) {
        // Anything but a string ends up as nullopt too and shares the message for an unknown
        // curve.
        auto ease = e->is_string() ? ParseEase(e->get<std::string>()) : std::nullopt;
        if (!ease) return "ease: unknown curve " + SceneLoader::Preview(*e);
        trackEase = *ease;
    }
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array() || keys->empty())
        return "keys: expected a list of at least one key";
    for (size_t i = 0; i < keys->size(); ++i) {
        const Json& k = (*keys)[i];
        // Positions in messages count from 1.
        const std::string where = "key " + std::to_string(i + 1) + ": ";
        if (!k.is_object() || !k.contains("time") || !k.contains("value"))
            return where + "expected {\"time\": seconds, \"value\": ...}";
        Keyframe key;
        key.ease = IsDiscrete(track.property) ? Ease::Step : trackEase;
        if (!ReadNumber(k["time"], key.time) || key.time < 0)
            return where + "time: expected seconds, 0 or more";
        // Equal times are allowed and make a jump in mid-track: with keys of 5 and 8 both at 1 s,
        // the value runs towards 5 until then and is 8 from 1 s on.
        if (!track.keys.empty() && key.time < track.keys.back().time)
            return where + "time: keys must be in time order";
        if (std::string e = ReadValue(track.property, k["value"], key.value); !e.empty())
            return where + "value: " + e;
        if (auto e = k.find("ease"); e != k.end()) {
            auto ease = e->is_string() ? ParseEase(e->get<std::string>()) : std::nullopt;
            if (!ease) return where + "ease: unknown curve " + SceneLoader::Preview(*e);
            // A flag or sprite key may name a curve, which must exist, but it stays on Step.
            if (!IsDiscrete(track.property)) key.ease = *ease;
        }
        for (auto& [name, value] : k.items())
            if (name != "time" && name != "value" && name != "ease")
                return where + "unknown field \"" + name + "\"";
        track.keys.push_back(std::move(key));
    }
    return "";
}

}  // namespace

const char* TrackPropertyName(TrackProperty p) {
    for (const auto& n : kProperties)
        if (n.property == p) return n.name;
    return "?";
}

std::optional<TrackProperty> ParseTrackProperty(std::string_view name) {
    for (const auto& n : kProperties)
        if (name == n.name) return n.property;
    return std::nullopt;
}

bool IsDiscrete(TrackProperty p) {
    return p == TrackProperty::Active || p == TrackProperty::SpriteEnabled || p == TrackProperty::Sprite;
}

// Finds the two keys around `time` and blends them by the first one's ease. With 10 at 1 s and 20
// at 3 s on a linear ease, 1.5 s is a quarter of the way and gives 12.5.
TrackValue AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    // Written so that a time that is not a number holds the first key instead of searching past the end.
    if (!(time > keys.front().time)) return keys.front().value;
    // Taking the last key's own time here too means the search below always finds a later key.
    if (time >= keys.back().time) return keys.back().value;
    // The segment holding `time`: the last key at or before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // Both neighbours exist: `time` is past the first key and before the last.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    if (a.ease == Ease::Step || IsDiscrete(property)) return a.value;
    // The divisor is above 0, because a.time <= time < b.time. Two keys at one time never form the
    // segment picked here.
    const float u = ApplyEase(a.ease, (time - a.time) / (b.time - a.time));
    TrackValue out;
    for (size_t i = 0; i < out.v.size(); ++i)
        out.v[i] = a.value.v[i] + (b.value.v[i] - a.value.v[i]) * u;
    return out;
}

float AnimationClip::LocalTime(float time) const {
    // Written as a negation so that a time that is not a number also gives 0, along with negative
    // times and clips without length.
    if (!(time > 0) || _length <= 0) return 0;
    // An endless time (a huge speed) has no place in a loop: hold the end, as a clip that does not loop.
    if (!_loop || !std::isfinite(time)) return std::min(time, _length);
    // With a length of 1.5, a time of 4 lands on 1. Exactly 1.5 already gives 0, the start of the
    // next round.
    return std::fmod(time, _length);
}

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const nlohmann::json& data, std::string& error) {
    error.clear();
    if (!data.is_object()) {
        error = "expected an object with \"tracks\"";
        return nullptr;
    }
    // "comment" is let through but not read.
    for (auto& [key, value] : data.items())
        if (key != "length" && key != "loop" && key != "ease" && key != "tracks" && key != "comment") {
            error = "unknown field \"" + key + "\"";
            return nullptr;
        }
    // Filled in here, then handed out as const, so those sharing a clip cannot change it.
    auto clip = std::make_shared<AnimationClip>();
    Ease defaultEase = Ease::Linear;
    if (auto e = data.find("ease"); e != data.end()) {
        auto ease = e->is_string() ? ParseEase(e->get<std::string>()) : std::nullopt;
        if (!ease) {
            error = "ease: unknown curve " + SceneLoader::Preview(*e);
            return nullptr;
        }
        defaultEase = *ease;
    }
    if (auto loop = data.find("loop"); loop != data.end()) {
        if (!loop->is_boolean()) {
            error = "loop: expected true or false";
            return nullptr;
        }
        clip->_loop = loop->get<bool>();
    }
    auto tracks = data.find("tracks");
    if (tracks == data.end() || !tracks->is_array()) {
        error = "tracks: expected a list";
        return nullptr;
    }
    // Target and property are also what AnimatedPose finds its slots by, so a second track for the
    // same pair would overwrite the first one's state every frame.
    std::set<std::pair<std::string, TrackProperty>> seen;
    float lastKey = 0;
    for (size_t i = 0; i < tracks->size(); ++i) {
        AnimationTrack track;
        if (std::string e = ReadTrack((*tracks)[i], track, defaultEase); !e.empty()) {
            error = "track " + std::to_string(i + 1) + ": " + e;
            return nullptr;
        }
        // Tint and alpha share the sprite's colour but not its channels, so they may sit side by side.
        if (!seen.insert({track.target, track.property}).second) {
            error = "track " + std::to_string(i + 1) + ": a second " + TrackPropertyName(track.property) +
                    " track for \"" + track.target + "\"";
            return nullptr;
        }
        // ReadTrack has refused empty key lists and unsorted times, so the last key exists and is
        // the track's latest.
        lastKey = std::max(lastKey, track.keys.back().time);
        clip->_tracks.push_back(std::move(track));
    }
    clip->_length = lastKey;
    // A given length replaces the last key's time in either direction. With the last key at 0.5
    // and a length of 2, the final value is held for 1.5 seconds; a shorter length means later
    // keys are not reached.
    if (auto length = data.find("length"); length != data.end()) {
        if (!ReadNumber(*length, clip->_length) || clip->_length < 0) {
            error = "length: expected seconds, 0 or more";
            return nullptr;
        }
    }
    // Has to wait until the length is settled: a looping clip whose only key is at 0 is refused
    // here unless "length" gives it a duration.
    if (clip->_loop && clip->_length <= 0) {
        error = "loop: a looping clip needs a length above 0";
        return nullptr;
    }
    return clip;
}

}  // namespace Engine

// Reading clips and controllers from data, sampling curves, and the messages that broken data gets.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Easing.h"

using namespace Engine;
using nlohmann::json;

namespace {

// Step stays out of the loop over the end points and is checked on its own just before the end.
// The middle checks use inequalities where only the shape matters, so a curve's exact formula may
// change as long as it keeps to its side of the straight line.
TEST(EasingTest, EveryCurveStartsAndEndsOnItsKeysAndShapesTheMiddle) {
    for (Ease e :
         {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseInOut, Ease::BackOut, Ease::Elastic}) {
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-6);
        EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-6);
    }
    EXPECT_LT(ApplyEase(Ease::EaseIn, 0.5f), 0.5f);
    EXPECT_GT(ApplyEase(Ease::EaseOut, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::EaseInOut, 0.5f), 0.5f);
    // Fails if the result is ever clamped to 1, which would flatten the overshoot.
    EXPECT_GT(ApplyEase(Ease::BackOut, 0.7f), 1.0f) << "the pop overshoots";
    // Still 0 just before the end, which is what holds a key's value until the next key.
    EXPECT_EQ(ApplyEase(Ease::Step, 0.99f), 0.0f);
    EXPECT_EQ(ParseEase("easeInOut"), Ease::EaseInOut);
    EXPECT_EQ(ParseEase("bouncy"), std::nullopt);
}

// The first track has uneven key times and a step on its middle key; the second sets one ease for
// the whole track. Together they show that a key's own ease governs the segment that starts at
// that key, and that keys naming none take the track's, or linear if it has none.
TEST(AnimationClipTest, SamplesKeysWithEachSegmentsCurve) {
    std::string error;
    auto clip = AnimationClip::FromJson(json::parse(R"({"tracks": [
        {"property": "position", "keys": [{"time": 0.5, "value": [0, 0]},
                                          {"time": 1.5, "value": [2, 4, 1], "ease": "step"},
                                          {"time": 2, "value": [0, 0]}]},
        {"property": "scale", "ease": "easeIn", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": [3, 5]}]}
    ]})"),
                                        error);
    ASSERT_TRUE(clip) << error;
    // The data gives no "length", so it is derived from the keys: the position track ends at 2 and
    // the scale track at 1, and the later one wins.
    EXPECT_FLOAT_EQ(clip->Length(), 2) << "the last key's time";
    const AnimationTrack& pos = clip->Tracks()[0];
    struct Case {
        float time;
        float x, y, z;
    };
    // Time 0 lies before the first key at 0.5 and holds its value. Time 1 is halfway from 0.5 to
    // 1.5, so x = 1, y = 2 and z = 0.5, with the z missing from [0, 0] read as 0. Time 1.9 is
    // still held by the step key, 2 lands on the last key, and 9 stays on it.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 1, 2, 0.5f}, Case{1.5f, 2, 4, 1}, Case{1.9f, 2, 4, 1},
                          Case{2, 0, 0, 0}, Case{9, 0, 0, 0}}) {
        SCOPED_TRACE(c.time);
        const TrackValue v = pos.Sample(c.time);
        EXPECT_NEAR(v.v[0], c.x, 1e-5);
        EXPECT_NEAR(v.v[1], c.y, 1e-5);
        EXPECT_NEAR(v.v[2], c.z, 1e-5);
    }
    // easeIn turns 0.5 into 0.25. The first key's single 1 applies to both x and y, so x = 1 +
    // 0.25 * (3 - 1) = 1.5 and y = 1 + 0.25 * (5 - 1) = 2.
    const TrackValue half = clip->Tracks()[1].Sample(0.5f);  // easeIn: a quarter of the way
    EXPECT_NEAR(half.v[0], 1.5f, 1e-5);
    EXPECT_NEAR(half.v[1], 2.0f, 1e-5);
    EXPECT_NEAR(half.v[2], 1.0f, 1e-5) << "[x, y] leaves z at 1";

    EXPECT_FLOAT_EQ(clip->LocalTime(5), 2) << "a clip that does not loop holds its end";
    auto loop = AnimationClip::FromJson(json::parse(R"({"loop": true, "length": 0.8, "tracks": []})"), error);
    ASSERT_TRUE(loop) << error;
    // One second into a 0.8 s loop is 0.2 s into its second round.
    EXPECT_NEAR(loop->LocalTime(1.0f), 0.2f, 1e-5);
}

// Ordinary wrapping and key search break down on these inputs: the remainder of infinity is NaN,
// and every ordering comparison with NaN is false, so a search that relies on one can run off the
// end of the keys. LocalTime and Sample are checked separately, since each must cope by itself.
TEST(AnimationClipTest, TimesThatAreNotFiniteHoldAKeyAndStayInTheClip) {
    std::string error;
    auto clip = AnimationClip::FromJson(json::parse(R"({"length": 1.6, "loop": true, "tracks": [
        {"property": "rotation", "keys": [{"time": 0, "value": 5}, {"time": 0.4, "value": 9}]}]})"),
                                        error);
    ASSERT_TRUE(clip) << error;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // The clip loops, yet infinity has no place within a round, so it gets the end that a clip
    // without looping would hold.
    EXPECT_FLOAT_EQ(clip->LocalTime(inf), 1.6f) << "held at the end";
    EXPECT_EQ(clip->LocalTime(nan), 0);
    EXPECT_FLOAT_EQ(clip->Tracks()[0].Sample(nan).v[0], 5) << "the first key, not a read past the last";
    EXPECT_FLOAT_EQ(clip->Tracks()[0].Sample(inf).v[0], 9);
}

// Messages are compared whole, so rewording one in the reader means changing it here too. Each is
// built from the outside in, track then key then field, with tracks and keys counted from 1 as a
// person editing the data would count them.
TEST(AnimationClipTest, BrokenClipsSayWhatIsWrong) {
    struct Case {
        const char* data;
        const char* error;
    };
    // Each entry is valid JSON with one mistake, so the message can have only one cause. The
    // looping clip without tracks fails because its length, taken from the keys when not given,
    // comes out as 0, and time cannot be wrapped by 0.
    const Case cases[] = {
        {R"([])", "expected an object with \"tracks\""},
        {R"({"tracks": [], "lenght": 1})", "unknown field \"lenght\""},
        {R"({"tracks": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]})",
         "track 1: property: unknown \"colour\""},
        {R"({"tracks": [{"property": "scale", "keys": []}]})",
         "track 1: keys: expected a list of at least one key"},
        {R"({"tracks": [{"property": "scale", "keys": [{"time": 1, "value": 1}, {"time": 0.5, "value": 2}]}]})",
         "track 1: key 2: time: keys must be in time order"},
        {R"({"tracks": [{"property": "position", "keys": [{"time": 0, "value": 3}]}]})",
         "track 1: key 1: value: expected [x, y] or [x, y, z]"},
        {R"({"tracks": [{"property": "tint", "keys": [{"time": 0, "value": "#ff000080"}]}]})",
         "track 1: key 1: value: expected \"#rrggbb\" (alpha has its own track)"},
        {R"({"tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1, "ease": "wobble"}]}]})",
         "track 1: key 1: ease: unknown curve \"wobble\""},
        {R"({"tracks": [{"property": "active", "keys": [{"time": 0, "value": false}]}]})",
         "track 1: active: a clip cannot switch off its own object (use spriteEnabled, or target a child)"},
        {R"({"tracks": [{"property": "rotation", "keys": [{"time": 0, "value": 1}]},
                        {"property": "rotation", "keys": [{"time": 0, "value": 2}]}]})",
         "track 2: a second rotation track for \"\""},
        {R"({"loop": true, "tracks": []})", "loop: a looping clip needs a length above 0"},
        {R"({"length": -1, "tracks": []})", "length: expected seconds, 0 or more"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps one message from passing for the next.
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(json::parse(c.data), error)) << c.data;
        EXPECT_EQ(error, c.error) << c.data;
    }
}

// One valid controller is read and checked field by field, then a table of broken ones is matched
// against exact messages. Both use the same loader.
TEST(AnimatorControllerTest, ReadsStatesTransitionsAndClipsByName) {
    std::string error;
    // Stands in for the clip library: it knows one name, and for others returns null and fills in
    // the reason. The controller reader puts the place in front of that reason, giving "state 1:
    // state "A": clip "nope": no such clip" in the table below.
    auto loader = [](const std::string& name, std::string& e) -> std::shared_ptr<const AnimationClip> {
        if (name != "wiggle") {
            e = "no such clip";
            return nullptr;
        }
        return AnimationClip::FromJson(json::parse(R"({"length": 0.6, "tracks": []})"), e);
    };
    auto c = AnimatorController::FromJson(json::parse(R"({
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "On", "type": "bool", "default": true}],
        "defaultState": "B",
        "states": [{"name": "A", "clip": "wiggle", "speed": 3, "hooks": ["Notify"]}, {"name": "B"}],
        "transitions": [{"from": "any", "to": "A", "trigger": "Go"},
                        {"from": "A", "to": "B", "atEnd": true, "bool": "On", "value": false}]})"),
                                          loader, error);
    ASSERT_TRUE(c) << error;
    // The default is stored as an index from 0, so "B", listed second, is 1. Naming it in the data
    // overrides the first state, which would otherwise be used.
    EXPECT_EQ(c->DefaultState(), 1);
    // The clip's 0.6 s played at speed 3 lasts 0.2 s.
    EXPECT_FLOAT_EQ(c->States()[0].Length(), 0.2f);
    EXPECT_EQ(c->States()[0].hooks, std::vector<std::string>{"Notify"});
    EXPECT_TRUE(c->Parameters()[1].defaultValue);
    // A transition may carry several conditions: this one has both atEnd and a bool, and reading
    // one must not drop the other.
    const AnimatorTransition& t = c->Transitions()[1];
    EXPECT_TRUE(t.atEnd);
    EXPECT_EQ(t.boolName, "On");
    EXPECT_FALSE(t.boolValue);
    // "any" is kept as a marker value, not looked up among the states.
    EXPECT_EQ(c->Transitions()[0].from, AnimatorTransition::kAnyState);

    struct Case {
        const char* data;
        const char* error;
    };
    // Covers missing or duplicate names, references to undeclared states and parameters,
    // parameters used as the wrong type, and transitions without a usable condition. A from-any
    // transition is refused with atEnd alone. Where a name was expected but another JSON type is
    // found, some messages describe the value by its kind, such as "a list" or "an object",
    // instead of printing it.
    const Case cases[] = {
        {R"({"states": []})", "states: expected a list of at least one state"},
        {R"({"states": [{"name": "A", "clip": "nope"}]})",
         "state 1: state \"A\": clip \"nope\": no such clip"},
        {R"({"states": [{"name": "A", "speed": 0}]})",
         "state 1: state \"A\": speed: expected a number above 0"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state \"A\" is declared twice"},
        {R"({"states": [{"name": "A"}], "defaultState": "Z"})", "defaultState: no state \"Z\""},
        {R"({"parameters": [{"name": "P", "type": "float"}], "states": [{"name": "A"}]})",
         "parameter 1: \"P\": type: expected \"trigger\" or \"bool\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "atEnd": true}]})",
         "transition 1: to: no state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "trigger": "T"}]})",
         "transition 1: trigger: \"T\" is not a trigger parameter"},
        {R"({"parameters": [{"name": "T", "type": "trigger"}], "states": [{"name": "A"}],
             "transitions": [{"from": "A", "to": "A", "bool": "T", "value": true}]})",
         "transition 1: bool: \"T\" is not a bool parameter"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "transition 1: needs a condition: \"trigger\", \"bool\" with \"value\", or \"atEnd\": true"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "any", "to": "A", "atEnd": true}]})",
         "transition 1: a transition from any state needs a trigger"},
        // Values of the wrong JSON type are named, never thrown on.
        {R"({"parameters": [{"name": "P", "type": true}], "states": [{"name": "A"}]})",
         "parameter 1: \"P\": type: expected \"trigger\" or \"bool\""},
        {R"({"parameters": [{"name": "P", "type": ["bool"]}], "states": [{"name": "A"}]})",
         "parameter 1: \"P\": type: expected \"trigger\" or \"bool\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": 3, "to": "A", "atEnd": true}]})",
         "transition 1: from: expected a state name (or \"any\")"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "atEnd": true}]})",
         "transition 1: from: expected a state name (or \"any\")"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": null, "atEnd": true}]})",
         "transition 1: to: expected a state name"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "trigger": [[[1]]]}]})",
         "transition 1: trigger: a list is not a trigger parameter"},
        {R"({"states": [{"name": "A"}], "defaultState": {"name": "A"}})", "defaultState: no state an object"},
    };
    for (const Case& bad : cases) {
        // `error` is shared by all cases here, so the exact match below also requires FromJson to
        // replace old text, not append to it.
        EXPECT_FALSE(AnimatorController::FromJson(json::parse(bad.data), loader, error)) << bad.data;
        EXPECT_EQ(error, bad.error) << bad.data;
    }
}

}  // namespace

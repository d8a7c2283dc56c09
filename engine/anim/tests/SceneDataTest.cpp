// Animators as scene files give them: fields by name, hooks named in data, action lists firing triggers,
// and the asset check over scenes and animation files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationAssetCheck.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// The animator passes the length of the entered state, and the hook hands it on as the delay of
// Destroy, so the object outlives the entry by the time its animation takes.
struct DestroyWhenEntered : Component, AnimatorStateHook {
    void OnStateEnter(Animator& a, float length) override { GetWorld().Destroy(a.GetGameObject(), length); }
};

// Stands in for a button: the scene fills its action list and the test invokes that list directly.
// It is registered but does not derive from AnimatorStateHook, so the asset check test also uses
// it as a component that may not be named as a hook.
struct Pusher : Component {
    ActionList _onPush;
    // The string is the key the scene's "fields" object uses; if the two differ, the list from the
    // JSON has no field to land in.
    void VisitFields(FieldVisitor& v) override { v.Field("_onPush", _onPush); }
};

class AnimatorSceneDataTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with its own registry. The
    // strings registered here are the names that the JSON in the tests uses under "type", "_hook"
    // and "hooks".
    AnimatorSceneDataTest() {
        registry.MakeCurrent();
        RegisterAnimComponents(registry);
        registry.Register<DestroyWhenEntered>("DestroyWhenEntered");
        registry.Register<Pusher>("Pusher");
    }
    ComponentRegistry registry;
};

// Follows one object from loading to its end: the controller plays from the scene data, a second
// object's action list fires a trigger, and the hook of the entered state destroys the object.
TEST_F(AnimatorSceneDataTest, SceneFileAnimatorPlaysItsControllerAndRunsItsHooks) {
    World world;
    world.AddSystem(std::make_unique<AnimatorSystem>());
    SceneLoader loader(world, registry);
    AssetProblems problems;
    // The action finds its object by "id", not by name: target 1 is the Bubble, and its Animator
    // gets SetTrigger("Disappear"). DestroyWhenEntered is not among the Bubble's components; it is
    // named only in "_stateHooks".
    ASSERT_TRUE(loader.LoadText(R"({"objects": [
        {"id": 1, "name": "Bubble", "transform": {"scale": [2, 2]}, "components": [
            {"type": "Animator", "fields": {"_controller": "appear",
              "_stateHooks": [{"_state": "Disappear", "_hook": "DestroyWhenEntered"}]}}]},
        {"id": 2, "name": "Button", "components": [{"type": "Pusher", "fields": {"_onPush": [
            {"target": 1, "component": "Animator", "method": "SetTrigger", "argument": "Disappear"}]}}]}
      ]})",
                                "scenes/Test.json", problems));
    // A true result from LoadText is not enough here: any problem it listed fails the test too,
    // with its own line.
    for (const auto& p : problems)
        ADD_FAILURE() << p.Line();
    GameObject* bubble = world.Find("Bubble");
    ASSERT_NE(bubble, nullptr);
    auto* animator = bubble->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);

    world.Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Appear");
    EXPECT_LT(bubble->GetTransform().LocalScale().x, 0.1f) << "pops in from nothing";
    // Twenty frames outlast the appearing. The scale must come back to the scene's 2 and not to 1,
    // so the clip has to work on top of the object's own scale.
    world.RunFrames(20);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(bubble->GetTransform().LocalScale().x, 2);

    // Invoking the list sets the trigger; the state is checked after one more tick, which gives
    // the animator a frame to take the transition.
    world.Find("Button")->GetComponent<Pusher>()->_onPush.Invoke();
    world.Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Disappear");
    // The scene did not list this component on the object, so finding it shows that the animator
    // added it from the binding.
    EXPECT_NE(bubble->GetComponent<DestroyWhenEntered>(), nullptr);
    world.RunFrames(14);  // the state lasts 0.5 s: the object goes when it has shrunk away
    EXPECT_NE(world.Find("Bubble"), nullptr);
    // The two checks leave a window of two frames around the deadline: still there after 14
    // frames, gone after 16. The object is looked up by name again because `bubble` and `animator`
    // dangle once it is destroyed.
    world.RunFrames(2);
    EXPECT_EQ(world.Find("Bubble"), nullptr);
}

// Writes a small assets folder with three faults among valid data and expects exactly three lines
// from the check: keys out of order, a hook of the wrong kind and a controller that does not
// exist.
TEST_F(AnimatorSceneDataTest, AssetCheckReportsBrokenAnimationsAndUnknownControllers) {
    const fs::path dir = fs::path(testing::TempDir()) / "anim-check";
    // The temp folder can outlive a run, and a leftover file could add lines and upset the exact
    // count at the end.
    fs::remove_all(dir);
    fs::create_directories(dir / "animations" / "clips");
    fs::create_directories(dir / "scenes");
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before the check reads it. This controller names an existing clip and a real hook
    // and must give no line.
    std::ofstream(dir / "animations" / "good.json")
        << R"({"states": [{"name": "A", "clip": "wiggle", "hooks": ["DestroyWhenEntered"]}]})";
    std::ofstream(dir / "animations" / "nohook.json")
        << R"({"states": [{"name": "A", "hooks": ["Pusher"]}]})";
    std::ofstream(dir / "animations" / "clips" / "wiggle.json")
        << R"({"tracks": [{"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 5}]}]})";
    // The key at time 0 follows the key at time 1. The second one is blamed, and counting starts
    // at 1, hence "track 1: key 2" in the expected line.
    std::ofstream(dir / "animations" / "clips" / "late.json")
        << R"({"tracks": [{"property": "alpha", "keys": [{"time": 1, "value": 0}, {"time": 0, "value": 1}]}]})";
    std::ofstream(dir / "scenes" / "Pond.json") << R"({"objects": [{"id": 1, "name": "Fish", "components": [
        {"type": "Animator", "fields": {"_controller": "nope"}},
        {"type": "Animator", "fields": {"_controller": "good"}}]}]})";
    // The assets folder, the library and the list of checks are static state shared with the other
    // tests of the process. The old folder is kept so that the end of the test can put it back.
    const fs::path before = AssetPaths::AssetsDir();
    AssetPaths::SetAssetsDir(dir);
    AnimationLibrary::Clear();
    AssetCheck::Reset();
    AddAnimationAssetChecks();

    const AssetCheckReport report = AssetCheck::Run(registry);
    std::vector<std::string> lines;
    for (const auto& p : report.problems)
        lines.push_back(p.Line());
    const std::vector<std::string> expected = {
        "animations/clips/late.json: -: -: -: track 1: key 2: time: keys must be in time order",
        "animations/nohook.json: -: -: -: state \"A\": hook \"Pusher\": the component is not an "
        "AnimatorStateHook",
    };
    // Lines are searched for one by one, so the order in which the check visits the files does not
    // matter.
    for (const auto& e : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), e), lines.end()) << e;
    // Matched by file, field and controller name, which leaves the rest of the wording free to
    // change.
    const bool unknownController = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("scenes/Pond.json") && l.find("_controller") != std::string::npos &&
               l.find("nope") != std::string::npos;
    });
    EXPECT_TRUE(unknownController) << ::testing::PrintToString(lines);
    // Two exact lines and the unknown controller make three. A fourth would mean that good.json,
    // wiggle.json or the second Animator was wrongly reported.
    EXPECT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);

    // Nothing between the switch of folders and this point is an ASSERT, since a fatal failure
    // would return early and leave later tests looking in the temp folder.
    AssetCheck::Reset();
    AssetPaths::SetAssetsDir(before);
    AnimationLibrary::Clear();
}

// Animation files whose values have the wrong JSON type: each gets its line from the check (file, place,
// what was expected), the check goes on to the next file, and the game's loader refuses them the same way.
TEST_F(AnimatorSceneDataTest, AnimationFilesOfWrongTypesAreNamedNotThrownOn) {
    // `name` is the path below animations without ".json", and `line` is the whole expected
    // report. Each file carries a single fault, which lets the test compare the number of lines
    // with the number of cases.
    const struct {
        const char* name;
        const char* text;
        const char* line;
    } cases[] = {
        {"typeTrue", R"({"parameters": [{"name": "Go", "type": true}], "states": [{"name": "A"}]})",
         "animations/typeTrue.json: -: -: -: parameter 1: \"Go\": type: expected \"trigger\" or \"bool\""},
        {"fromNumber",
         R"({"states": [{"name": "A"}], "transitions": [{"from": 1, "to": "A", "atEnd": true}]})",
         "animations/fromNumber.json: -: -: -: transition 1: from: expected a state name (or \"any\")"},
        {"toList",
         R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": ["A"], "atEnd": true}]})",
         "animations/toList.json: -: -: -: transition 1: to: expected a state name"},
        {"nameNumber", R"({"states": [{"name": 7}]})",
         "animations/nameNumber.json: -: -: -: state 1: name: expected a state name"},
        {"clips/easeObject", R"({"ease": {"in": 1}, "tracks": []})",
         "animations/clips/easeObject.json: -: -: -: ease: unknown curve an object"},
        {"clips/loopText", R"({"loop": "yes", "tracks": []})",
         "animations/clips/loopText.json: -: -: -: loop: expected true or false"},
    };
    const fs::path dir = fs::path(testing::TempDir()) / "anim-types";
    fs::remove_all(dir);
    fs::create_directories(dir / "animations" / "clips");
    // A name may hold a folder: "clips/easeObject" becomes animations/clips/easeObject.json. A
    // file stream does not create folders, so clips has to exist by now.
    for (const auto& c : cases)
        std::ofstream(dir / "animations" / (std::string(c.name) + ".json")) << c.text;
    const fs::path before = AssetPaths::AssetsDir();
    AssetPaths::SetAssetsDir(dir);
    AnimationLibrary::Clear();
    AssetCheck::Reset();
    AddAnimationAssetChecks();

    const AssetCheckReport report = AssetCheck::Run(registry);
    std::vector<std::string> lines;
    for (const auto& p : report.problems)
        lines.push_back(p.Line());
    for (const auto& c : cases)
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end())
            << c.line << "\nin " << ::testing::PrintToString(lines);
    // Six cases must give six lines, so one wrong type may not cause follow-up reports in the same
    // file.
    EXPECT_EQ(lines.size(), std::size(cases)) << ::testing::PrintToString(lines);
    // Asked while the temp folder is still set. The loader has to answer null for the file whose
    // "type" is true, and an exception would fail the test.
    EXPECT_EQ(AnimationLibrary::Controller("typeTrue"), nullptr);

    AssetCheck::Reset();
    AssetPaths::SetAssetsDir(before);
    AnimationLibrary::Clear();
}

}  // namespace

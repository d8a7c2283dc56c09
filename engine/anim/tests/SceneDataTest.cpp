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

struct DestroyWhenEntered : Component, AnimatorStateHook {
    void OnStateEnter(Animator& a, float length) override { GetWorld().Destroy(a.GetGameObject(), length); }
};

struct Pusher : Component {
    ActionList _onPush;
    void VisitFields(FieldVisitor& v) override { v.Field("_onPush", _onPush); }
};

class AnimatorSceneDataTest : public ::testing::Test {
protected:
    AnimatorSceneDataTest() {
        registry.MakeCurrent();
        RegisterAnimComponents(registry);
        registry.Register<DestroyWhenEntered>("DestroyWhenEntered");
        registry.Register<Pusher>("Pusher");
    }
    ComponentRegistry registry;
};

TEST_F(AnimatorSceneDataTest, SceneFileAnimatorPlaysItsControllerAndRunsItsHooks) {
    World world;
    world.AddSystem(std::make_unique<AnimatorSystem>());
    SceneLoader loader(world, registry);
    AssetProblems problems;
    ASSERT_TRUE(loader.LoadText(R"({"objects": [
        {"id": 1, "name": "Bubble", "transform": {"scale": [2, 2]}, "components": [
            {"type": "Animator", "fields": {"_controller": "appear",
              "_stateHooks": [{"_state": "Disappear", "_hook": "DestroyWhenEntered"}]}}]},
        {"id": 2, "name": "Button", "components": [{"type": "Pusher", "fields": {"_onPush": [
            {"target": 1, "component": "Animator", "method": "SetTrigger", "argument": "Disappear"}]}}]}
      ]})",
                                "scenes/Test.json", problems));
    for (const auto& p : problems)
        ADD_FAILURE() << p.Line();
    GameObject* bubble = world.Find("Bubble");
    ASSERT_NE(bubble, nullptr);
    auto* animator = bubble->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);

    world.Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Appear");
    EXPECT_LT(bubble->GetTransform().LocalScale().x, 0.1f) << "pops in from nothing";
    world.RunFrames(20);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(bubble->GetTransform().LocalScale().x, 2);

    world.Find("Button")->GetComponent<Pusher>()->_onPush.Invoke();
    world.Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Disappear");
    EXPECT_NE(bubble->GetComponent<DestroyWhenEntered>(), nullptr);
    world.RunFrames(14);  // the state lasts 0.5 s: the object goes when it has shrunk away
    EXPECT_NE(world.Find("Bubble"), nullptr);
    world.RunFrames(2);
    EXPECT_EQ(world.Find("Bubble"), nullptr);
}

TEST_F(AnimatorSceneDataTest, AssetCheckReportsBrokenAnimationsAndUnknownControllers) {
    const fs::path dir = fs::path(testing::TempDir()) / "anim-check";
    fs::remove_all(dir);
    fs::create_directories(dir / "animations" / "clips");
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "animations" / "good.json")
        << R"({"states": [{"name": "A", "clip": "wiggle", "hooks": ["DestroyWhenEntered"]}]})";
    std::ofstream(dir / "animations" / "nohook.json")
        << R"({"states": [{"name": "A", "hooks": ["Pusher"]}]})";
    std::ofstream(dir / "animations" / "clips" / "wiggle.json")
        << R"({"tracks": [{"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 5}]}]})";
    std::ofstream(dir / "animations" / "clips" / "late.json")
        << R"({"tracks": [{"property": "alpha", "keys": [{"time": 1, "value": 0}, {"time": 0, "value": 1}]}]})";
    std::ofstream(dir / "scenes" / "Pond.json") << R"({"objects": [{"id": 1, "name": "Fish", "components": [
        {"type": "Animator", "fields": {"_controller": "nope"}},
        {"type": "Animator", "fields": {"_controller": "good"}}]}]})";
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
    for (const auto& e : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), e), lines.end()) << e;
    const bool unknownController = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("scenes/Pond.json") && l.find("_controller") != std::string::npos &&
               l.find("nope") != std::string::npos;
    });
    EXPECT_TRUE(unknownController) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);

    AssetCheck::Reset();
    AssetPaths::SetAssetsDir(before);
    AnimationLibrary::Clear();
}

}  // namespace

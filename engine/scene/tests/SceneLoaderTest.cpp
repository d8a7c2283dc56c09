// A hand-written scene file loads through the world's scene switch, runs its components and instantiates
// its templates; a broken scene loads what it can.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/FieldsJson.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/tests/SceneTestSupport.h"
#include "engine/scene/tests/TestComponents.h"

using namespace Engine;
using namespace SceneTest;

namespace {

// Looks at direct children only and returns the first match, or null. Searching under one parent
// matters because spawned copies repeat the same child names.
GameObject* Child(GameObject& o, const std::string& name) {
    for (Transform* t : o.GetTransform().Children())
        if (t->Owner().Name() == name) return &t->Owner();
    return nullptr;
}

// An event that never happened gives Events().size(), so equality with the size means "not
// recorded". Before comparing two positions, check that the later event exists.
size_t IndexOf(const std::string& event) {
    auto& e = Events();
    return static_cast<size_t>(std::find(e.begin(), e.end(), event) - e.begin());
}

// Member order matters: the assets folder is switched before the world is built and put back only
// after the world is gone.
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scene files name components by their registered type, so this has to come before a test
        // loads one.
        RegisterTestComponents(scene.Registry());
        // The event list is one static shared by all tests in the process, so entries left by an
        // earlier test would upset the positions.
        Events().clear();
    }
    TestDataAssets assets;
    World world;
    SceneSystem& scene = SceneSystem::Install(world);
};

TEST_F(SceneLoaderTest, HandWrittenSceneLoadsWithItsHierarchyFieldsAndTemplates) {
    // Load problems are printed to stderr, so an empty capture means that the whole scene was read
    // without complaint.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(world.LoadSceneNow("TestPond"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    GameObject* pond = world.Find("Pond");
    ASSERT_NE(pond, nullptr);
    EXPECT_EQ(pond->Tag(), "GameController");
    EXPECT_EQ(world.Find("Fish"), nullptr) << "a template is never live";
    EXPECT_EQ(IndexOf("Awake Fish"), Events().size());

    // The template file's instance, with its overrides and its inside reference remapped.
    GameObject* shell = world.Find("Shell");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->GetTransform().Parent(), &pond->GetTransform());
    EXPECT_EQ(shell->GetTransform().LocalPosition(), Vec3(3, -1, 0));
    auto* shellFish = shell->GetComponent<Fish>();
    EXPECT_EQ(shellFish->_points, 7);
    EXPECT_EQ(shellFish->_label, "shell");
    GameObject* pearl = Child(*shell, "Pearl");
    ASSERT_NE(pearl, nullptr);
    // The scene's override reaches a child inside the template instance; the template file's own
    // label is "pearl", as the spawning test shows.
    EXPECT_EQ(pearl->GetComponent<Fish>()->_label, "shiny");
    EXPECT_EQ(pearl->GetComponent<Fish>()->_home.Get(), shell);
    EXPECT_EQ(pearl->GetTransform().LocalScale(), Vec3(0.5f, 0.5f, 1));

    // Forward reference to an inactive object's disabled component.
    GameObject* eater = world.Find("Eater");
    ASSERT_NE(eater, nullptr);
    auto* sleeperFish = eater->GetComponent<Fish>()->_buddy.Get();
    ASSERT_NE(sleeperFish, nullptr);
    EXPECT_EQ(sleeperFish->GetGameObject().Name(), "Sleeper");
    EXPECT_FALSE(sleeperFish->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sleeperFish->Enabled());
    // Neither the inactive object nor its disabled component has been awakened, although another
    // component already refers to it.
    EXPECT_EQ(IndexOf("Awake Sleeper"), Events().size());

    // The driver's view of fields: references as world ids.
    const nlohmann::json fields = FieldsToJson(*shellFish);
    EXPECT_EQ(fields["_friends"], nlohmann::json::array({pond->Id(), eater->Id()}));
    EXPECT_EQ(fields["_points"], 7);

    // Every Awake of the scene before any Start.
    world.Tick();
    // Without this check a missing Start would get the position one past the end, and the order
    // check below would pass for nothing.
    ASSERT_LT(IndexOf("Start Shell"), Events().size());
    EXPECT_LT(IndexOf("Awake Eater"), IndexOf("Start Shell"));
}

TEST_F(SceneLoaderTest, SpawnedCopiesReferToThemselvesAndKeepOutsideReferences) {
    ASSERT_TRUE(world.LoadSceneNow("TestPond"));
    GameObject* pond = world.Find("Pond");
    auto* spawner = pond->GetComponent<Spawner>();
    // The spawner makes one copy a frame, so five frames are more than three copies need and also
    // show that it stops at its limit. The first copy, made in frame 1 at x = 2, moves in frames 2
    // to 5: 2 + 4 * 0.5 = 4.
    world.RunFrames(5);
    ASSERT_EQ(spawner->spawned.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        GameObject* copy = spawner->spawned[i].Get();
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->ActiveInHierarchy());
        EXPECT_EQ(copy->GetTransform().Parent(), &pond->GetTransform());
        auto* fish = copy->GetComponent<Fish>();
        EXPECT_EQ(fish->_buddy.Get(), fish) << "inside reference goes to the copy";
        EXPECT_EQ(fish->_home.Get(), pond) << "outside reference stays";
        EXPECT_EQ(fish->_mood, Mood::Happy);
        EXPECT_EQ(fish->_tint, Color(1, 128.0f / 255, 0, 1));
        ASSERT_EQ(fish->_stripes.size(), 1u);
        GameObject* fin = Child(*copy, "Fin");
        ASSERT_NE(fin, nullptr);
        EXPECT_EQ(fin->GetComponent<Follower>()->_root.Get(), copy);
        EXPECT_EQ(fin->GetComponent<Follower>()->_body.Get(), fish);
        EXPECT_EQ(fin->GetTransform().LocalPosition(), Vec3(-0.5f, 0, 0));
    }
    // Placed at the offset, then swimming at 0.5 a frame from the frame after its creation.
    EXPECT_FLOAT_EQ(spawner->spawned[0]->GetTransform().Position().x, 2.0f + 0.5f * 4);
    // The text holds the name of the root each follower saw in Awake, so three matches show that
    // the references were set before the hooks ran.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Awake Follower of Fish"), 3);

    // The eater's action list resets the spawner, which then makes three more.
    world.Find("Eater")->GetComponent<Fish>()->Eat(1);
    EXPECT_TRUE(spawner->spawned.empty());
    // Reset emptied the list, so the spawner counts from zero again and three frames fill it.
    world.RunFrames(3);
    EXPECT_EQ(spawner->spawned.size(), 3u);

    // A template file by reference: its copy is live and remapped like any other.
    ASSERT_NE(spawner->_shellTemplate.Get(), nullptr);
    EXPECT_FALSE(spawner->_shellTemplate->ActiveInHierarchy());
    GameObject& shell = Instantiate(*spawner->_shellTemplate, Vec3(0, 5, 0), 45.0f);
    EXPECT_TRUE(shell.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(shell.GetTransform().Rotation(), 45.0f);
    EXPECT_EQ(Child(shell, "Pearl")->GetComponent<Fish>()->_home.Get(), &shell);
    // The copy comes from the template itself, so it has the file's label and not the "shiny" that
    // the scene gave its own instance.
    EXPECT_EQ(Child(shell, "Pearl")->GetComponent<Fish>()->_label, "pearl");
}

TEST_F(SceneLoaderTest, SwitchingSceneAgainReloadsItsTemplates) {
    GameObject& keeper = world.CreateObject("Keeper");
    // Marked before the first load, so the object has to outlive both switches.
    world.DontDestroyOnLoad(keeper);
    ASSERT_TRUE(world.LoadSceneNow("TestPond"));
    ASSERT_TRUE(world.LoadSceneNow("TestPond"));
    world.RunFrames(4);
    EXPECT_EQ(world.Find("Pond")->GetComponent<Spawner>()->spawned.size(), 3u);
    EXPECT_NE(world.Find("Shell"), nullptr);
    EXPECT_NE(world.Find("Keeper"), nullptr);
    // A single spawner shows that the second load replaced the first scene's objects instead of
    // adding to them.
    EXPECT_EQ(world.FindObjectsOfType<Spawner>(true).size(), 1u);
}

TEST_F(SceneLoaderTest, BrokenSceneLoadsWhatItCanAndTellsTheRest) {
    // Takes over from the fixture's data folder and hands it back when the test body ends, before
    // the fixture's own member restores the earlier one.
    TempAssets temp({{"scenes/Half.json", R"({"objects": [
        {"id": 1, "name": "Good", "components": [{"type": "Fish", "fields": {"_points": 3}}]},
        {"id": 2, "name": "Bad", "components": [{"type": "Whale"}, {"type": "Fish", "fields": {"_points": "x"}}]}
    ]})"},
                     {"scenes/Broken.json", R"({"objects": [{"id": 1,)"}});
    testing::internal::CaptureStderr();
    // Faults inside a readable scene do not fail the load; they are only reported.
    ASSERT_TRUE(world.LoadSceneNow("Half"));
    const std::string err = testing::internal::GetCapturedStderr();
    // A message gives the file, the object's name and id, the component type, the field and the
    // reason, with a dash where a part does not apply.
    EXPECT_NE(err.find("scenes/Half.json: Bad[2]: Whale: -: unknown component type\n"), std::string::npos)
        << err;
    EXPECT_NE(err.find("scenes/Half.json: Bad[2]: Fish: _points: expected a whole number"),
              std::string::npos);
    EXPECT_EQ(world.Find("Good")->GetComponent<Fish>()->_points, 3);
    // The unknown type listed before it does not stop this Fish from being added, nor does its own
    // bad field remove it.
    EXPECT_NE(world.Find("Bad")->GetComponent<Fish>(), nullptr);

    testing::internal::CaptureStderr();
    // The file exists but its JSON is cut short. The switch still succeeds and the scene becomes
    // the active one.
    EXPECT_TRUE(world.LoadSceneNow("Broken"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("scenes/Broken.json: -: -: -: not valid JSON"),
              std::string::npos);
    EXPECT_EQ(world.ActiveSceneName(), "Broken");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(world.LoadSceneNow("Absent"));
    // The scene Half does exist, so this name is refused for its form and not for want of a file.
    EXPECT_FALSE(world.LoadSceneNow("../scenes/Half"));
    // Ends the capture, which gtest requires before another can start, and drops the text because
    // only the results matter here.
    testing::internal::GetCapturedStderr();
}

}  // namespace

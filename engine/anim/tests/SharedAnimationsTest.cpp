// The shared controllers and clips under assets/animations: they load, keep the game's shared timings,
// and every one-shot returns the object to its own pose. Also hooks named in data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/anim/AnimationAssetCheck.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Runs the check on the real animation files, one at a time, so a failure names the file and the
// place in it.
TEST(SharedAnimationsTest, EveryFilePassesTheAssetCheck) {
    int files = 0;
    // The walk is recursive because the clips lie in a folder below the controllers.
    for (const auto& entry : fs::recursive_directory_iterator(AnimationLibrary::ControllersDir())) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        // generic_string gives forward slashes on every platform, so the label reads the same
        // everywhere.
        const std::string file =
            "animations/" + fs::relative(entry.path(), AnimationLibrary::ControllersDir()).generic_string();
        std::ifstream in(entry.path());
        // The last two arguments turn exceptions off and allow comments in the JSON. A syntax
        // error then gives a discarded value, which the next line tests for.
        const auto doc = nlohmann::json::parse(in, nullptr, false, true);
        ASSERT_FALSE(doc.is_discarded()) << file;
        AssetProblems problems;
        CheckAnimationFile(file, doc, nullptr, problems);
        for (const auto& p : problems)
            ADD_FAILURE() << p.Line();
    }
    // Without this, an empty folder would pass, as the loop would have nothing to check.
    EXPECT_GT(files, 0) << "no animation files found under " << AnimationLibrary::ControllersDir();
}

// Pins the state lengths that game code waits on. Changing a clip's duration in the data fails
// here before a scene falls out of step with it.
TEST(SharedAnimationsTest, StatesLastTheGamesSharedTimings) {
    struct Case {
        const char* controller;
        const char* state;
        float seconds;
    };
    const Case cases[] = {
        {"appear", "Appear", 0.5f},  // the appear animation time the scenes wait on
        {"card", "Show", 0.75f},     // a card's show lasts the show duration
        {"card", "Initialize", 0.95f}, {"object", "Disappear", 0.5f}, {"object", "WrongAnswer", 0.5f},
        {"swimmer", "Jumping", 0.5f},  // the hurdle race waits half a second after "Jump"
    };
    for (const Case& c : cases) {
        auto controller = AnimationLibrary::Controller(c.controller);
        ASSERT_TRUE(controller) << c.controller;
        const int s = controller->FindState(c.state);
        // Fatal on purpose: a negative index must not reach States()[s] below.
        ASSERT_GE(s, 0) << c.controller << " " << c.state;
        EXPECT_FLOAT_EQ(controller->States()[s].Length(), c.seconds) << c.controller << " " << c.state;
    }
}

// Takes the triggers from the controller itself, so one added to the data is tested without
// touching this code. A new trigger whose state keeps its pose has to be entered in `holding`, or
// the check for Idle fails.
TEST(SharedAnimationsTest, EveryTriggerOfTheObjectControllerEndsInAPoseOfItsOwn) {
    auto controller = AnimationLibrary::Controller("object");
    ASSERT_TRUE(controller);
    // Triggers whose state holds its pose on purpose, and what the pose is.
    const std::map<std::string, std::string> holding = {
        {"Disappear", "Disappear"}, {"Bigger", "Big"}, {"Smaller", "Small"}};
    for (const auto& p : controller->Parameters()) {
        if (p.type != ParameterType::Trigger) continue;
        SCOPED_TRACE(p.name);
        // A new world for each trigger keeps the pose left by one from hiding or causing a failure
        // in the next.
        World world;
        world.AddSystem(std::make_unique<AnimatorSystem>());
        GameObject& o = world.CreateObject("Fish");
        // The position and the tint differ from plain defaults, so a clip that writes absolute
        // values, or fails to restore them, shows up in the checks below.
        o.GetTransform().SetLocalPosition({1, 2, 0});
        auto& sprite = o.AddComponent<SpriteRenderer>(SpriteAsset{"shapes/star"}, Color{0.5f, 0.5f, 1, 1});
        auto& animator = o.AddComponent<Animator>(AnimationAsset{"object"});
        // One tick lets the animator start, so that the trigger is taken from its resting state.
        world.Tick();
        animator.SetTrigger(p.name);
        world.Tick();
        EXPECT_NE(animator.CurrentStateName(), "Idle") << "the trigger leads somewhere from Idle";
        // Ninety frames are meant to outlast the one-shot states and their way back to Idle.
        world.RunFrames(90);
        // A holding state must still be current after the wait. Its pose differs from the object's
        // own by design, so the pose checks are skipped.
        if (auto h = holding.find(p.name); h != holding.end()) {
            EXPECT_EQ(animator.CurrentStateName(), h->second);
            continue;
        }
        EXPECT_EQ(animator.CurrentStateName(), "Idle");
        EXPECT_EQ(o.GetTransform().LocalPosition(), (Vec3{1, 2, 0}));
        EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
        EXPECT_FLOAT_EQ(o.GetTransform().LocalRotation(), 0);
        EXPECT_EQ(sprite.GetColor(), (Color{0.5f, 0.5f, 1, 1}));
    }
}

// A hook component as the game writes them: no fields, told by the animator.
struct CountEntries : Component, AnimatorStateHook {
    // Enters and exits are counted apart, so a repeated call shows as a 2; `length` keeps the
    // value from the latest entry.
    int enters = 0, exits = 0;
    float length = 0;
    void OnStateEnter(Animator&, float l) override {
        ++enters;
        length = l;
    }
    void OnStateExit(Animator&) override { ++exits; }
};
// A component that can be registered and created by name but is no AnimatorStateHook, so a binding
// to it must add nothing.
struct NotAHook : Component {};

// Binds hooks by name, as scene data does, and checks which components appear and how often they
// are called.
TEST(SharedAnimationsTest, HooksNamedInDataAreFoundOrAddedOnTheObject) {
    ComponentRegistry registry;
    // Nothing below is handed this registry, so making it current is how the animator can turn
    // hook names into components.
    registry.MakeCurrent();
    RegisterAnimComponents(registry);
    registry.Register<CountEntries>("CountEntries");
    registry.Register<NotAHook>("NotAHook");

    World world;
    world.AddSystem(std::make_unique<AnimatorSystem>());
    GameObject& o = world.CreateObject("Friend");
    auto& animator = o.AddComponent<Animator>(AnimationAsset{"object"});
    // Given twice (and a type that cannot be a hook): one component, told once per entry.
    std::vector<AnimatorStateHookBinding> bindings = {{"Happy", "CountEntries"},
                                                      {"Happy", "CountEntries"},
                                                      {"Happy", "NotAHook"},
                                                      {"NoSuchState", "CountEntries"}};
    // Writes the bindings through VisitFields, the way data reaches a component's fields. The
    // field arrives as a void pointer, so the cast holds only while "_stateHooks" is a vector of
    // exactly this type.
    struct Setter : FieldVisitor {
        std::vector<AnimatorStateHookBinding>* value;
        void Visit(const char* name, void* field, const FieldOps&) override {
            if (std::string(name) == "_stateHooks")
                *static_cast<std::vector<AnimatorStateHookBinding>*>(field) = *value;
        }
    } setter;
    setter.value = &bindings;
    // Has to come before the first tick, because that is when the animator looks up and adds its
    // hooks.
    animator.VisitFields(setter);

    world.Tick();
    auto* hook = o.GetComponent<CountEntries>();
    ASSERT_NE(hook, nullptr) << "added to the object on the first frame";
    // Three bindings name CountEntries, two for Happy and one for a state that does not exist, yet
    // they must share one component.
    EXPECT_EQ(o.GetComponents<CountEntries>().size(), 1u);
    EXPECT_EQ(o.GetComponent<NotAHook>(), nullptr);
    animator.SetTrigger("Happy");
    // Forty frames outlast the 0.75 s state, so one entry and one exit are due. The repeated Happy
    // binding would give 2 if duplicates were not merged.
    world.RunFrames(40);
    EXPECT_EQ(hook->enters, 1);
    EXPECT_EQ(hook->exits, 1);
    EXPECT_FLOAT_EQ(hook->length, 0.75f);
}

}  // namespace

namespace {

// Gives an animator controllers that cannot be loaded and expects it to do nothing: no controller,
// an empty state name, an untouched scale and a message on stderr.
TEST(AnimationLibraryTest, BrokenOrMissingControllerLeavesTheAnimatorStill) {
    const fs::path dir = fs::path(testing::TempDir()) / "anim-broken";
    fs::create_directories(dir / "animations" / "clips");
    // The closing brace is left out, so this file fails as JSON. badclip.json parses well and
    // fails later, through the unknown property in its clip.
    std::ofstream(dir / "animations" / "broken.json")
        << "{\"states\": [{\"name\": \"A\", \"clip\": \"gone\"}]";
    std::ofstream(dir / "animations" / "badclip.json") << R"({"states": [{"name": "A", "clip": "bad"}]})";
    std::ofstream(dir / "animations" / "clips" / "bad.json") << R"({"tracks": [{"property": "size"}]})";
    const fs::path before = AssetPaths::AssetsDir();
    AssetPaths::SetAssetsDir(dir);
    AnimationLibrary::Clear();

    // Covers, in order, a syntax error, a faulty clip, an absent file, a relative path that climbs
    // out of the folder and an absolute path.
    for (const char* name : {"broken", "badclip", "missing", "../animations/broken", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        // GoogleTest allows one stderr capture at a time. Each pass must reach GetCapturedStderr
        // below, so the checks in between are EXPECTs, which do not return early.
        testing::internal::CaptureStderr();
        World world;
        world.AddSystem(std::make_unique<AnimatorSystem>());
        GameObject& o = world.CreateObject("Fish");
        auto& animator = o.AddComponent<Animator>(AnimationAsset{name});
        // Setting a trigger without a controller must be harmless, since game code may do so
        // before anyone notices the bad file.
        animator.SetTrigger("Appear");
        world.RunFrames(3);
        EXPECT_EQ(animator.Controller(), nullptr);
        EXPECT_EQ(animator.CurrentStateName(), "");
        EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string(name) + ".json"), std::string::npos) << said;
    }
    std::string error;
    // Asks for the clip directly to see the full error text: file, track counted from 1, property
    // and the unknown value.
    EXPECT_FALSE(AnimationLibrary::Clip("bad", error));
    EXPECT_NE(error.find("clips/bad.json: track 1: property: unknown \"size\""), std::string::npos) << error;

    AssetPaths::SetAssetsDir(before);
    AnimationLibrary::Clear();
}

}  // namespace

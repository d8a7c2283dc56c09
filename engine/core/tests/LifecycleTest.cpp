// The lifecycle contract: hook order across objects, scene loads, deferred destruction, persistence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace Engine;

namespace {

// Checks the order and timing of component hooks by letting Probe components append "label.Hook"
// to this shared log, which the tests compare as a whole or count by entry. The fixture gives each
// test its own World, and nothing advances until the test calls Tick, RunFrames or LoadSceneNow.
// Outside a scene load, Awake and OnEnable are logged inside AddComponent when the object is
// active, while Start and Update need a Tick.
std::vector<std::string> g_log;

class Probe : public Component {
public:
    explicit Probe(std::string label) : _label(std::move(label)) {}
    // Read once, inside Awake, so it has to be set before Awake runs; setting it on a component
    // that is already awake does nothing.
    bool destroySelfInAwake = false;
    int updates = 0;

protected:
    void Awake() override {
        g_log.push_back(_label + ".Awake");
        if (destroySelfInAwake) GetWorld().Destroy(GetGameObject());
    }
    void OnEnable() override { g_log.push_back(_label + ".OnEnable"); }
    void OnDisable() override { g_log.push_back(_label + ".OnDisable"); }
    void Start() override { g_log.push_back(_label + ".Start"); }
    // Only the first call is logged, so running more frames does not lengthen the expected log;
    // the counter still rises on each call.
    void Update() override {
        if (updates++ == 0) g_log.push_back(_label + ".Update");
    }
    void OnDestroy() override { g_log.push_back(_label + ".OnDestroy"); }

private:
    std::string _label;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The log is global and outlives each World, so entries left by an earlier test have to be
    // dropped here.
    void SetUp() override { g_log.clear(); }
    World world;
};

TEST_F(LifecycleTest, SceneLoadRunsEveryCreationHookBeforeAnyStart) {
    world.RegisterScene("Two", [](World& w) {
        w.CreateObject("a").AddComponent<Probe>("a");
        w.CreateObject("b").AddComponent<Probe>("b");
    });
    ASSERT_TRUE(world.LoadSceneNow("Two"));
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                               "b.Start", "a.Update", "b.Update"}));
    EXPECT_EQ(world.ActiveSceneName(), "Two");
}

// Starts run before updates within a frame. The object made in the Update of frame 1 gets Awake
// and OnEnable at once, but has missed that frame's starts, so Start and its first Update both
// come in frame 2.
TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        int frames = 0;
        void Update() override {
            if (frames++ == 0) GetWorld().CreateObject("late").AddComponent<Probe>("late");
        }
    };
    world.CreateObject("s").AddComponent<Spawner>();
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

// The Destroy issued in Awake is deferred, yet the marked object must already be passed over when
// starts run: the copy gets one OnDestroy and no Start, while the first object carries on
// normally.
TEST_F(LifecycleTest, SecondSingletonDestroyedInAwakeNeverStarts) {
    world.RegisterScene("S", [](World& w) {
        w.CreateObject("first").AddComponent<Probe>("first");
        // This works because Awake waits for the builder to return during a scene load. Without
        // that delay, Awake would run inside AddComponent and see the flag still false.
        w.CreateObject("copy").AddComponent<Probe>("copy").destroySelfInAwake = true;
    });
    world.LoadSceneNow("S");
    world.Tick();
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "copy.Start"), 0);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "copy.OnDestroy"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "first.Start"), 1);
    EXPECT_EQ(world.Find("copy"), nullptr);
}

// A component added to an inactive object gets no hook, however many frames pass, until the object
// is activated. Awake then runs once for good, while OnEnable repeats with each activation.
TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    GameObject& o = world.CreateObject("o");
    o.SetActive(false);
    o.AddComponent<Probe>("o");
    EXPECT_TRUE(g_log.empty());
    world.Tick();
    EXPECT_TRUE(g_log.empty());
    o.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"o.Awake", "o.OnEnable"}));
    // Switching off and on before the first Tick must not queue a second Start: the log gains
    // OnDisable and OnEnable, then a single Start.
    o.SetActive(false);
    o.SetActive(true);
    world.Tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnEnable",
                                               "o.Start", "o.Update"}));
}

// Probe "z" sits on an object that was inactive from the outset, so it was never enabled and has
// nothing to disable when the parent goes off. Only "c" logs OnDisable.
TEST_F(LifecycleTest, ParentDeactivationReachesChildrenButNotInactiveOnes) {
    GameObject& parent = world.CreateObject("p");
    GameObject& child = world.CreateObject("c", &parent);
    GameObject& sleeping = world.CreateObject("z", &parent);
    sleeping.SetActive(false);
    child.AddComponent<Probe>("c");
    sleeping.AddComponent<Probe>("z");
    g_log.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched; only the state derived from its ancestors changes.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));
    // Parent and children are all inactive in the hierarchy by now, so a tag lookup has no
    // candidate left.
    EXPECT_EQ(world.FindWithTag("Untagged"), nullptr);
}

// Destroying an object takes its components and children with it, but not before the end of the
// next Tick. Refs to all three then read as none, rather than keeping a stale pointer.
TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNone) {
    GameObject& o = world.CreateObject("o");
    Probe& p = o.AddComponent<Probe>("o");
    GameObject& child = world.CreateObject("child", &o);
    Ref<GameObject> ref(o);
    Ref<Probe> compRef(p);
    Ref<GameObject> childRef(child);
    world.Destroy(o);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    world.Tick();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(compRef.Get(), nullptr);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "o.OnDestroy"), 1);
}

// The delay is counted in game time from frame 0: 1.0 second at 30 frames per second falls due in
// frame 30, so the object outlasts 29 frames and is gone after one more.
TEST_F(LifecycleTest, DelayedDestroyWaitsItsSeconds) {
    GameObject& o = world.CreateObject("o");
    Ref<GameObject> ref(o);
    world.Destroy(o, 1.0);
    world.RunFrames(29);
    EXPECT_TRUE(ref);
    world.RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentDestroyLeavesTheObject) {
    GameObject& o = world.CreateObject("o");
    Probe& p = o.AddComponent<Probe>("o");
    Ref<Probe> ref(p);
    world.Destroy(p);
    EXPECT_EQ(o.GetComponent<Probe>(), nullptr);  // gone for lookups at once
    world.Tick();
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.Find("o"), &o);
}

// The log is cleared after scene A has settled, so the counts cover only the switch: "temp" is
// disabled and destroyed once each, and "keep" is not disabled at all.
TEST_F(LifecycleTest, PersistentObjectsSurviveASwitchWhileOthersAreDisabledAndDestroyed) {
    world.RegisterScene("A", [](World& w) {
        GameObject& keep = w.CreateObject("keep");
        keep.AddComponent<Probe>("keep");
        w.DontDestroyOnLoad(keep);
        w.CreateObject("temp").AddComponent<Probe>("temp");
    });
    world.RegisterScene("B", [](World& w) { w.CreateObject("b").AddComponent<Probe>("b"); });
    world.LoadSceneNow("A");
    world.Tick();
    g_log.clear();
    world.LoadScene("B");
    EXPECT_EQ(world.ActiveSceneName(), "A");  // takes effect at the end of the frame
    world.Tick();
    EXPECT_EQ(world.ActiveSceneName(), "B");
    EXPECT_NE(world.Find("keep"), nullptr);
    EXPECT_EQ(world.Find("temp"), nullptr);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "temp.OnDisable"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "temp.OnDestroy"), 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "keep.OnDisable"), 0);
}

// The name has to be resolved before the old scene is torn down, or a failed switch would leave an
// empty world. Both the immediate call and the one deferred to the end of a Tick must keep scene
// A.
TEST_F(LifecycleTest, UnknownSceneIsAnErrorNotACrash) {
    world.RegisterScene("A", [](World& w) { w.CreateObject("a"); });
    world.LoadSceneNow("A");
    EXPECT_FALSE(world.LoadSceneNow("Nowhere"));
    EXPECT_EQ(world.ActiveSceneName(), "A");
    EXPECT_NE(world.Find("a"), nullptr);
    world.LoadScene("Nowhere");
    world.Tick();
    EXPECT_EQ(world.ActiveSceneName(), "A");
}

// With a, b and c sharing a tag and b inactive, the single lookup gives a and the list gives a, c.
// A refused tag returns false and leaves the previous one in place.
TEST_F(LifecycleTest, TagLookupsFollowCreationOrderAndSkipInactive) {
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    GameObject& c = world.CreateObject("c");
    for (GameObject* g : {&a, &b, &c})
        ASSERT_TRUE(g->SetTag("Goal"));
    b.SetActive(false);
    EXPECT_EQ(world.FindWithTag("Goal"), &a);
    EXPECT_EQ(world.FindObjectsWithTag("Goal"), (std::vector<GameObject*>{&a, &c}));
    EXPECT_FALSE(a.SetTag("NoSuchTag"));
    EXPECT_EQ(a.Tag(), "Goal");
    EXPECT_TRUE(a.SetTag("Tag30"));
}

// The search starts at the object itself, so root finds its own "top" before the deeper one, and
// mid looks upwards to reach it.
TEST_F(LifecycleTest, ComponentLookupsInChildrenAndParents) {
    GameObject& root = world.CreateObject("root");
    GameObject& mid = world.CreateObject("mid", &root);
    GameObject& leaf = world.CreateObject("leaf", &mid);
    Probe& deep = leaf.AddComponent<Probe>("deep");
    Probe& top = root.AddComponent<Probe>("top");
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &top);
    EXPECT_EQ(mid.GetComponentInChildren<Probe>(), &deep);
    EXPECT_EQ(mid.GetComponentInParent<Probe>(), &top);
    mid.SetActive(false);
    // Switching mid off hides leaf as well, since activity is judged through the hierarchy.
    // Passing true brings "deep" back, so root counts 2 components with it and 1 without.
    EXPECT_EQ(mid.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(mid.GetComponentInChildren<Probe>(true), &deep);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 1u);
}

}  // namespace

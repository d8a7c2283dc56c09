// Instantiate copies a whole hierarchy with its fields; references inside the original go to the copy.
#include <gtest/gtest.h>

#include "engine/scene/tests/TestComponents.h"

using namespace Engine;
using namespace SceneTest;

namespace {

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents(registry);
        registry.MakeCurrent();
        Events().clear();
        // A template: root Fish with a child whose Follower refers to the root; the root refers outside.
        outside = &world.CreateObject("Outside");
        root = &world.CreateObject("Root");
        child = &world.CreateObject("Child", root);
        child->GetTransform().SetLocalPosition({1, 0, 0});
        auto& fish = root->AddComponent<Fish>();
        fish._home = Ref<GameObject>(outside);
        fish._buddy = Ref<Fish>(fish);
        fish._friends = {Ref<GameObject>(child), Ref<GameObject>(outside)};
        fish._onEaten.Add(Ref<GameObject>(root), "Fish", "Eat", 1);
        fish._points = 9;
        fish.eaten = 4;
        auto& follower = child->AddComponent<Follower>();
        follower._root = Ref<GameObject>(root);
        follower._body = Ref<Fish>(fish);
        Events().clear();
    }
    ComponentRegistry registry;
    World world;
    GameObject *outside = nullptr, *root = nullptr, *child = nullptr;
};

TEST_F(InstantiateTest, ChildOfTheCopyRefersToTheCopysRoot) {
    GameObject& copy = Instantiate(*root, Vec3(5, 6, 0), 90.0f);
    ASSERT_NE(&copy, root);
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1);
    GameObject& copyChild = copy.GetTransform().Child(0)->Owner();
    auto* follower = copyChild.GetComponent<Follower>();
    auto* fish = copy.GetComponent<Fish>();
    ASSERT_NE(follower, nullptr);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(follower->_root.Get(), &copy);
    EXPECT_EQ(follower->_body.Get(), fish);
    EXPECT_EQ(fish->_buddy.Get(), fish);
    EXPECT_EQ(fish->_home.Get(), outside);
    ASSERT_EQ(fish->_friends.size(), 2u);
    EXPECT_EQ(fish->_friends[0].Get(), &copyChild);
    EXPECT_EQ(fish->_friends[1].Get(), outside);
    EXPECT_EQ(fish->_onEaten.calls[0].target.Get(), &copy);
    EXPECT_EQ(fish->_points, 9);
    EXPECT_EQ(fish->eaten, 0) << "runtime state is never copied";
    // The original is untouched.
    EXPECT_EQ(child->GetComponent<Follower>()->_root.Get(), root);

    EXPECT_EQ(copy.GetTransform().Position(), Vec3(5, 6, 0));
    EXPECT_NEAR(copyChild.GetTransform().Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(copyChild.GetTransform().Position().y, 7.0f, 1e-5f);
    // Hooks ran with the fields already in place.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake Root", "Awake Follower of Root"}));
}

TEST_F(InstantiateTest, CopyKeepsActiveAndEnabledFlagsAndMayGoInsideItsOriginal) {
    root->SetActive(false);
    GameObject& asleep = Instantiate(*root, Vec3(), 0.0f);
    EXPECT_FALSE(asleep.ActiveSelf());
    Events().clear();
    asleep.SetActive(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake Root", "Awake Follower of Root"}));
    asleep.SetActive(false);
    child->SetActive(false);
    child->GetComponent<Follower>()->SetEnabled(false);
    GameObject& inside = Instantiate(*root, root);
    EXPECT_EQ(inside.GetTransform().Parent(), &root->GetTransform());
    // Only the original's child was copied, not the copy itself.
    EXPECT_EQ(inside.GetTransform().ChildCount(), 1);
    GameObject& copyChild = inside.GetTransform().Child(0)->Owner();
    EXPECT_FALSE(copyChild.ActiveSelf());
    EXPECT_FALSE(copyChild.GetComponent<Follower>()->Enabled());
}

TEST_F(InstantiateTest, ComponentFormReturnsTheCopysCounterpart) {
    Follower& copy = Instantiate(*child->GetComponent<Follower>(), Vec3(1, 1, 0), 0.0f);
    EXPECT_NE(&copy, child->GetComponent<Follower>());
    EXPECT_EQ(copy.GetGameObject().GetTransform().Parent(), nullptr);
    // The copied child's root is outside its own copy, so it still names the original root.
    EXPECT_EQ(copy._root.Get(), root);
}

}  // namespace

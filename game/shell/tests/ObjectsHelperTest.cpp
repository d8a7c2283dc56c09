// Tagged lookups, the shared random choices and placements: counts, empty lists, lists left unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/shell/ObjectsHelper.h"

using namespace Quillfin::Utils;

namespace {

// Checks ObjectsHelper against a small world built in code. The fixture makes its world current,
// and the tag lookups search there for the objects that Tagged creates. The random functions are
// tested by what holds for any order: counts, sorted contents and membership. The fixed seed keeps
// runs repeatable, but no expected value depends on it. Marker is an empty component that gives
// the typed lookups something to find.
class Marker : public Engine::Component {};

class ObjectsHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::Seed(1234);
        _world.MakeCurrent();
    }
    // Seeding is global, so the fixed sequence is ended after each test.
    void TearDown() override { Engine::Random::Reseed(); }
    // The reference stays valid as long as the fixture's world, which owns the object.
    Engine::GameObject& Tagged(const char* name, std::string_view tag) {
        Engine::GameObject& o = _world.CreateObject(name);
        o.SetTag(tag);
        return o;
    }
    Engine::World _world;
};

}  // namespace

TEST_F(ObjectsHelperTest, DispatchSpreadsEvenlyWithTheFirstOnesOnceMore) {
    struct Case {
        std::vector<int> possible;
        int wanted;
        std::map<int, int> counts;
    };
    // The wanted number is divided evenly and the remainder goes to the first entries. For {1, 2,
    // 3} and 8, each gets 2 and the remaining 2 go to 1 and 2, giving 3, 3, 2. With 2 wanted, the
    // share is 0 and only the first two appear. An empty list gives nothing, whatever is wanted.
    const Case cases[] = {
        {{10, 20}, 5, {{10, 3}, {20, 2}}},
        {{1, 2, 3}, 8, {{1, 3}, {2, 3}, {3, 2}}},
        {{7}, 3, {{7, 3}}},
        {{1, 2, 3}, 2, {{1, 1}, {2, 1}}},
        {{1, 2}, 0, {}},
        {{}, 4, {}},
    };
    for (const Case& c : cases) {
        const std::vector<int> result = ObjectsHelper::DispatchAndRandomizeObjects(c.possible, c.wanted);
        std::map<int, int> counts;
        // Counting the values drops their order, which is random and not part of the expectation.
        for (int v : result)
            ++counts[v];
        EXPECT_EQ(counts, c.counts) << c.possible.size() << " possible, " << c.wanted << " wanted";
    }
}

TEST_F(ObjectsHelperTest, RandomizeListIsAPermutationAndLeavesTheListAlone) {
    EXPECT_TRUE(ObjectsHelper::RandomizeList(std::vector<int>{}).empty());
    EXPECT_EQ(ObjectsHelper::RandomizeList(std::vector<std::string>{"shell"}),
              std::vector<std::string>{"shell"});

    const std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    bool reordered = false;
    for (int round = 0; round < 20; ++round) {
        std::vector<int> shuffled = ObjectsHelper::RandomizeList(list);
        // A single shuffle may return the original order, once in 40320 for eight items, so one
        // changed order in twenty rounds is enough.
        reordered = reordered || shuffled != list;
        // The source list is ascending, so sorting the shuffled copy must give it back exactly; a
        // lost or doubled item would show.
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, list);
    }
    EXPECT_TRUE(reordered);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ObjectsHelperTest, ChooseRandomObjectOfAnEmptyListIsTheEmptyValue) {
    // The empty value depends on the type: a fully transparent colour, a zero vector, or a null
    // pointer.
    EXPECT_EQ(ObjectsHelper::ChooseRandomObject(std::vector<Engine::Color>{}), Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(ObjectsHelper::ChooseRandomObject(std::vector<Engine::Vec3>{}), Engine::Vec3(0, 0, 0));
    EXPECT_EQ(ObjectsHelper::ChooseRandomObject(std::vector<Engine::GameObject*>{}), nullptr);

    const std::vector<Engine::Color> colours = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    for (int round = 0; round < 10; ++round) {
        const Engine::Color c = ObjectsHelper::ChooseRandomObject(colours);
        EXPECT_TRUE(c == colours[0] || c == colours[1]);
    }
}

TEST_F(ObjectsHelperTest, FindWithSameTagGivesAnotherActiveObjectOrNone) {
    Engine::GameObject& lonely = Tagged("lonely", "Goal");
    // An object never counts as its own pair, so a tag used once gives null, as does a null
    // object.
    EXPECT_EQ(ObjectsHelper::FindWithSameTag(&lonely), nullptr);
    EXPECT_EQ(ObjectsHelper::FindWithSameTag(nullptr), nullptr);

    Engine::GameObject& card = Tagged("card", "Tag3");
    Engine::GameObject& hidden = Tagged("hidden", "Tag3");
    hidden.SetActive(false);
    EXPECT_EQ(ObjectsHelper::FindWithSameTag(&card), nullptr);  // inactive pairs do not count

    Engine::GameObject& pair = Tagged("pair", "Tag3");
    EXPECT_EQ(ObjectsHelper::FindWithSameTag(&card), &pair);
    EXPECT_EQ(ObjectsHelper::FindWithSameTag(&pair), &card);
}

TEST_F(ObjectsHelperTest, TaggedLookupsAndComponentLists) {
    EXPECT_EQ(ObjectsHelper::GetGameController<Marker>(), nullptr);
    Tagged("plain", "GameController");  // the first tagged object decides, even without a Marker
    EXPECT_EQ(ObjectsHelper::GetGameController<Marker>(), nullptr);

    Engine::GameObject& help = Tagged("help", "Help");
    Marker& marker = help.AddComponent<Marker>();
    EXPECT_EQ(ObjectsHelper::GetHelp<Marker>(), &marker);

    Engine::GameObject& bare = _world.CreateObject("bare");
    const std::vector<Engine::GameObject*> objects = {&bare, &help, nullptr};
    // The result keeps the length and order of its input: an object without the component and a
    // null object each leave a null in their place, so indexes still match.
    EXPECT_EQ(ObjectsHelper::GetComponentsForObjects<Marker>(objects),
              (std::vector<Marker*>{nullptr, &marker, nullptr}));
}

TEST_F(ObjectsHelperTest, InstantiateUsesEachPositionOnceAndDropsTheExtraTemplates) {
    Engine::ComponentRegistry registry;
    registry.MakeCurrent();
    std::vector<Engine::GameObject*> templates;
    for (const char* name : {"shell0", "shell1", "shell2", "shell3"}) {
        templates.push_back(&_world.CreateObject(name));
        // A rotation other than the default shows that the copies take it over from their
        // templates, while the position is replaced.
        templates.back()->GetTransform().SetRotation(30);
    }
    Engine::GameObject& parent = _world.CreateObject("Shells");
    const std::vector<Engine::Vec3> positions = {{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}};

    // Four templates meet three positions: shell0 to shell2 are copied in order and shell3 is left
    // out. Only the assignment of positions is random.
    const auto copies = ObjectsHelper::IntantiateObjectsAtRandomPositions(templates, positions, &parent);
    ASSERT_EQ(copies.size(), 3u);
    std::vector<Engine::Vec3> used;
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->Name(), templates[i]->Name()) << "copies follow the templates' order";
        EXPECT_NE(copies[i], templates[i]);
        EXPECT_EQ(copies[i]->GetTransform().Parent(), &parent.GetTransform());
        EXPECT_FLOAT_EQ(copies[i]->GetTransform().Rotation(), 30);
        used.push_back(copies[i]->GetTransform().Position());
    }
    // Each position has to occur once among the copies. Two copies in one place would leave
    // another position with a count of 0.
    for (const Engine::Vec3& p : positions)
        EXPECT_EQ(std::count(used.begin(), used.end(), p), 1) << p.x << "," << p.y;
    EXPECT_EQ(positions.size(), 3u);

    // No positions or no templates means no copies, and the parent may be null in both cases.
    EXPECT_TRUE(ObjectsHelper::IntantiateObjectsAtRandomPositions(templates, {}, nullptr).empty());
    EXPECT_TRUE(ObjectsHelper::IntantiateObjectsAtRandomPositions(std::vector<Engine::GameObject*>{},
                                                                  positions, nullptr)
                    .empty());
}

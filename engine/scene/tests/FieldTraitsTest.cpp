// Every field kind survives a save and a load; malformed values are reported and leave the default.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "engine/scene/FieldsJson.h"

using namespace Engine;

namespace {

// The gap in the numbers lets the round trip tell saving by number from saving by position: Happy
// must reach the JSON as 3.
enum class Mood { Calm = 0, Happy = 3 };

// A plain structure with its own VisitFields rather than a component, so a list of entries also
// exercises nested loading and its check for unknown keys.
struct Entry {
    std::string label;
    Color tint;
    void VisitFields(FieldVisitor& v) {
        v.Field("label", label);
        v.Field("tint", tint);
    }
};

struct Everything : Component {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string text;
    Mood mood = Mood::Calm;
    Vec2 size;
    Vec3 where;
    Color color;
    SpriteAsset sprite;
    Ref<GameObject> other;
    // Names a component, not an object. The mapper only deals in objects, so loading must find an
    // Everything on the object that the id leads to.
    Ref<Everything> self;
    std::vector<int> numbers;
    std::vector<Entry> entries;
    std::map<std::string, Ref<GameObject>> named;
    void VisitFields(FieldVisitor& v) override {
        v.Field("flag", flag);
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("text", text);
        v.Field("mood", mood);
        v.Field("size", size);
        v.Field("where", where);
        v.Field("color", color);
        v.Field("sprite", sprite);
        v.Field("other", other);
        v.Field("self", self);
        v.Field("numbers", numbers);
        v.Field("entries", entries);
        v.Field("named", named);
    }
};

// A score game's shape: a serialised goal, a runtime score, a runtime value computed on demand.
struct Scored : Component {
    int goal = 10;
    int score = 0;
    int computed = 0;  // how often the computed state ran
    void VisitFields(FieldVisitor& v) override {
        v.Field("_goal", goal);
        v.State("Score", score);
        // A computed state passes a function instead of a variable. The counter it raises shows
        // which visitors really run it.
        v.State("Left", [this] {
            ++computed;
            return std::map<std::string, int>{{"answers", score}};
        });
    }
};

// Ids are the objects' own; resolution happens at once.
struct IdMapper : ReferenceMapper {
    World& world;
    std::vector<std::string> errors;
    explicit IdMapper(World& w) : world(w) {}
    nlohmann::json SaveObject(const GameObject* o) override {
        return o ? nlohmann::json(o->Id()) : nlohmann::json(nullptr);
    }
    // `assign` is called before this returns, so the objects referred to must already be in the
    // world. It answers false when the object found cannot fill the reference, and that becomes an
    // error.
    void LoadObject(const nlohmann::json& j, std::function<bool(GameObject*)> assign) override {
        // JSON null, text and negative numbers are not unsigned, so they reach `assign` as a null
        // object instead of being looked up.
        GameObject* o = j.is_number_unsigned() ? world.FindById(j.get<std::uint64_t>()) : nullptr;
        if (!assign(o)) errors.push_back("wrong component");
    }
    void Error(const std::string& what) override { errors.push_back(what); }
};

TEST(FieldTraitsTest, EveryKindRoundTrips) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    auto& src = a.AddComponent<Everything>();
    // Flag, count, speed, text and mood all move away from their defaults; a value left at its
    // default would hide a field that was never loaded.
    src.flag = true;
    src.count = -7;
    src.speed = 2.5f;
    src.text = "é ß";
    src.mood = Mood::Happy;
    src.size = {1, 2};
    src.where = {3, 4, -5};
    src.color = {0.1f, 0.2f, 0.3f, 0.4f};
    src.sprite.name = "shapes/star";
    src.other = Ref<GameObject>(b);
    src.self = Ref<Everything>(src);
    src.numbers = {1, 2, 3};
    src.entries = {{"x", Color::White()}, {"y", Color::Black()}};
    src.named = {{"home", Ref<GameObject>(a)}, {"away", Ref<GameObject>(b)}};

    IdMapper mapper(world);
    JsonSaveVisitor save(mapper);
    src.VisitFields(save);
    // The second component sits on b while `self` was saved from a, so the reference must come
    // back as src and not as the component being loaded.
    auto& dst = b.AddComponent<Everything>();
    JsonLoadVisitor load(save.result, mapper);
    dst.VisitFields(load);
    EXPECT_TRUE(mapper.errors.empty());
    EXPECT_TRUE(load.UnknownKeys().empty());

    // Comparing two saved trees covers all the fields at once. A value lost in saving would be
    // missing from both, which is why some are also checked directly below.
    JsonSaveVisitor again(mapper);
    dst.VisitFields(again);
    EXPECT_EQ(save.result, again.result);
    EXPECT_EQ(dst.other.Get(), &b);
    EXPECT_EQ(dst.self.Get(), &src);
    EXPECT_EQ(dst.mood, Mood::Happy);
    EXPECT_EQ(dst.entries[1].label, "y");
    EXPECT_EQ(save.result["mood"], 3);
    EXPECT_EQ(dst.named.at("away").Get(), &b);
    EXPECT_EQ(save.result["named"], (nlohmann::json{{"away", b.Id()}, {"home", a.Id()}}));
}

TEST(FieldTraitsTest, MalformedValuesAreReportedAndKeepDefaults) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each input holds one top-level key with one fault, paired with a part of the message
    // expected. The count 99999999999 is a whole number, but above the int limit of 2147483647, so
    // it must fail for its range and not its kind.
    const Case cases[] = {
        {R"({"flag": 1})", "expected true or false"},
        {R"({"count": 1.5})", "expected a whole number"},
        {R"({"count": 99999999999})", "out of range"},
        {R"({"speed": "fast"})", "expected a number"},
        {R"({"where": [1]})", "expected [x, y]"},
        {R"({"color": "#12345"})", "expected [r, g, b, a]"},
        {R"({"numbers": {"a": 1}})", "expected a list"},
        {R"({"entries": [{"label": "x", "bogus": 1}]})", "unknown field \"bogus\""},
        {R"({"sprite": 3})", "expected an asset name"},
        {R"({"mood": 99999999999})", "enumeration number out of range"},
        {R"({"named": [1]})", "expected an object of values"},
    };
    World world;
    auto& c = world.CreateObject("o").AddComponent<Everything>();
    for (const auto& tc : cases) {
        // A fresh mapper for each case keeps earlier errors out of the count.
        IdMapper mapper(world);
        auto data = nlohmann::json::parse(tc.json);
        JsonLoadVisitor load(data, mapper);
        c.VisitFields(load);
        // Exactly one error also proves that fields absent from the JSON are not reported. It must
        // be an ASSERT because the next line reads the first error.
        ASSERT_EQ(mapper.errors.size(), 1u) << tc.json;
        EXPECT_NE(mapper.errors[0].find(tc.error), std::string::npos) << mapper.errors[0];
    }
    // The component is shared by all the cases, so these checks show that neither bad count and no
    // bad flag was written at any point.
    EXPECT_EQ(c.count, 0);
    EXPECT_FALSE(c.flag);
    IdMapper mapper(world);
    Color hex;
    FieldTraits<Color>::Load(hex, "#ff000080", mapper);
    // The pairs are red, green, blue and alpha: ff is 255/255 = 1, and 80 is 128/255, about 0.502,
    // hence the tolerance on alpha.
    EXPECT_FLOAT_EQ(hex.r, 1.0f);
    EXPECT_NEAR(hex.a, 0.5f, 0.01f);
}

TEST(FieldTraitsTest, RuntimeStateIsReadButNeverSavedLoadedOrComputedForThem) {
    World world;
    auto& c = world.CreateObject("o").AddComponent<Scored>();
    c.score = 7;
    IdMapper mapper(world);
    // Reading is the one pass here that should run the function behind "Left", taking `computed`
    // from 0 to 1.
    const ReadableFields read = ReadFields(c, mapper);
    EXPECT_EQ(read.values, (nlohmann::json{{"_goal", 10}, {"Score", 7}, {"Left", {{"answers", 7}}}}));
    // State names are listed apart from the values, in the order VisitFields declares them, so a
    // caller can tell them from saved fields.
    EXPECT_EQ(read.state, (std::vector<std::string>{"Score", "Left"}));
    EXPECT_EQ(c.computed, 1);

    JsonSaveVisitor save(mapper);
    c.VisitFields(save);
    EXPECT_EQ(save.result, (nlohmann::json{{"_goal", 10}}));
    const nlohmann::json data = {{"_goal", 3}, {"Score", 1}};
    JsonLoadVisitor load(data, mapper);
    c.VisitFields(load);
    // A state name in loaded data counts as an unknown key, and score keeps its 7 instead of
    // taking the 1.
    EXPECT_EQ(load.UnknownKeys(), std::vector<std::string>{"Score"});
    EXPECT_EQ(c.goal, 3);
    EXPECT_EQ(c.score, 7);
    EXPECT_EQ(c.computed, 1) << "only a reader of state computes it";
}

}  // namespace

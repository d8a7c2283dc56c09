// The registry creates and names components; action lists loaded from data call registered methods.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

using namespace Engine;

namespace {

// The gap makes a value differ from its position in the list: argument 4 has to reach Play as 4.
enum class Voice { Hello = 0, Bye = 4 };

// Logs its calls as text, so a test can compare order and arguments in one go. The methods cover
// the argument kinds: none, bool, int, float, string and enum.
struct Speaker : Component {
    std::vector<std::string> heard;
    void Ping() { heard.push_back("ping"); }
    void Mute(bool on) { heard.push_back(on ? "mute" : "unmute"); }
    void Count(int n) { heard.push_back("count " + std::to_string(n)); }
    // Scaled by ten and cut to an int, 0.5 is logged as "volume 5", which keeps float formatting
    // out of the comparison.
    void Volume(float f) { heard.push_back("volume " + std::to_string(static_cast<int>(f * 10))); }
    void Say(const std::string& s) { heard.push_back("say " + s); }
    void Play(Voice v) { heard.push_back("voice " + std::to_string(static_cast<int>(v))); }
    // Returns a value and logs nothing, so a call to it shows only in the count that Invoke
    // returns.
    bool Check() const { return true; }
};

// Shares its name with a Speaker method. Both are registered as "Mute", one as a type and one as a
// method of "Speaker".
struct Mute : Component {};

struct Clicker : Component {
    ActionList onClick;
    // The key in the data is "_onClick", with an underscore the member does not have.
    void VisitFields(FieldVisitor& v) override { v.Field("_onClick", onClick); }
};

void RegisterAll(ComponentRegistry& r) {
    r.Register<Speaker>("Speaker");
    r.Register<Mute>("Mute");
    r.Register<Clicker>("Clicker");
    r.Method<Speaker>("Ping", &Speaker::Ping);
    r.Method<Speaker>("Mute", &Speaker::Mute);
    r.Method<Speaker>("Count", &Speaker::Count);
    r.Method<Speaker>("Volume", &Speaker::Volume);
    r.Method<Speaker>("Say", &Speaker::Say);
    r.Method<Speaker>("Play", &Speaker::Play);
    r.Method<Speaker>("Check", &Speaker::Check);
}

// Ids are world ids; resolution is immediate.
struct Mapper : ReferenceMapper {
    World& world;
    const ComponentRegistry* registry;
    std::vector<std::string> errors;
    Mapper(World& w, const ComponentRegistry* r) : world(w), registry(r) {}
    // Writes the same form that LoadObject reads, an id or null, so saved data can be compared
    // with what was loaded.
    nlohmann::json SaveObject(const GameObject* o) override {
        return o ? nlohmann::json(o->Id()) : nlohmann::json(nullptr);
    }
    // Calls assign at once, with null for anything but an unsigned number. When assign returns
    // false, the object does not fit the field, and that is recorded as an error.
    void LoadObject(const nlohmann::json& j, std::function<bool(GameObject*)> assign) override {
        GameObject* o = j.is_number_unsigned() ? world.FindById(j.get<std::uint64_t>()) : nullptr;
        if (!assign(o)) errors.push_back("lacks component");
    }
    void Error(const std::string& what) override { errors.push_back(what); }
    const ComponentRegistry* Registry() const override { return registry; }
};

TEST(ComponentRegistryTest, CreatesNamesAndRefusesDuplicates) {
    ComponentRegistry r;
    RegisterAll(r);
    auto c = r.Create("Speaker");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<Speaker*>(c.get()), nullptr);
    EXPECT_EQ(r.NameOf(*c), "Speaker");
    EXPECT_EQ(r.Create("Nope"), nullptr);
    // Names and types must both be unique: the first call repeats a name, the second offers a
    // registered type under a new name, and both are refused.
    EXPECT_FALSE(r.Register<Mute>("Mute"));     // same name
    EXPECT_FALSE(r.Register<Mute>("Silence"));  // same type
    EXPECT_FALSE(r.Method<Speaker>("Ping", &Speaker::Ping));
    // The names come back in alphabetical order, while RegisterAll adds Speaker first and Clicker
    // last.
    EXPECT_EQ(r.TypeNames(), (std::vector<std::string>{"Clicker", "Mute", "Speaker"}));
    EXPECT_EQ(r.FindMethod("Speaker", "Say")->argKind, ActionArgKind::String);
    EXPECT_EQ(r.FindMethod("Speaker", "Play")->argKind, ActionArgKind::Enum);
    // The registry is already the current one although nothing in this test calls MakeCurrent().
    EXPECT_EQ(ComponentRegistry::Current(), &r);
}

TEST(ActionListTest, LoadedCallsRunInOrderWithTheirArguments) {
    ComponentRegistry r;
    RegisterAll(r);
    World world;
    GameObject& target = world.CreateObject("target");
    auto& speaker = target.AddComponent<Speaker>();
    auto& clicker = world.CreateObject("button").AddComponent<Clicker>();
    const auto id = target.Id();
    nlohmann::json data = {
        {"_onClick",
         {{{"target", id}, {"component", "Speaker"}, {"method", "Ping"}},
          {{"target", id}, {"component", "Speaker"}, {"method", "Mute"}, {"argument", true}},
          {{"target", id}, {"component", "Speaker"}, {"method", "Count"}, {"argument", 3}},
          {{"target", id}, {"component", "Speaker"}, {"method", "Volume"}, {"argument", 0.5}},
          {{"target", id}, {"component", "Speaker"}, {"method", "Say"}, {"argument", "hi"}},
          {{"target", id}, {"component", "Speaker"}, {"method", "Play"}, {"argument", 4}},
          {{"target", id}, {"component", "Speaker"}, {"method", "Check"}}}}};
    Mapper m(world, &r);
    JsonLoadVisitor load(data, m);
    clicker.VisitFields(load);
    EXPECT_TRUE(m.errors.empty()) << m.errors[0];
    // Seven calls run but only six entries are logged below, since Check leaves no trace in heard.
    EXPECT_EQ(clicker.onClick.Invoke(), 7);
    EXPECT_EQ(speaker.heard,
              (std::vector<std::string>{"ping", "mute", "count 3", "volume 5", "say hi", "voice 4"}));

    JsonSaveVisitor save(m);
    clicker.VisitFields(save);
    // Saving gives back exactly what was loaded, so calls without an argument must be written
    // without an "argument" key.
    EXPECT_EQ(save.result, data);

    // A destroyed target is skipped, not called.
    world.Destroy(target);
    world.Tick();
    // The seven calls share one target, so with it gone none is left to run.
    EXPECT_EQ(clicker.onClick.Invoke(), 0);
}

TEST(ActionListTest, BadCallsAreReported) {
    struct Case {
        nlohmann::json call;
        const char* error;
    };
    ComponentRegistry r;
    RegisterAll(r);
    World world;
    GameObject& target = world.CreateObject("target");
    target.AddComponent<Speaker>();
    // Exists but has no Speaker, so a call aimed at it fails for the missing component and not for
    // a missing target.
    GameObject& plain = world.CreateObject("plain");
    const auto id = target.Id();
    const Case cases[] = {
        {{{"target", id}, {"component", "Speaker"}, {"method", "Shout"}}, "no action method \"Shout\""},
        {{{"target", id}, {"component", "Ghost"}, {"method", "Ping"}}, "unknown component type \"Ghost\""},
        {{{"target", id}, {"component", "Speaker"}, {"method", "Count"}, {"argument", "x"}}, "takes a whole"},
        {{{"target", id}, {"component", "Speaker"}, {"method", "Count"}}, "found none"},
        {{{"target", id}, {"component", "Speaker"}, {"method", "Ping"}, {"argument", 1}},
         "takes no argument"},
        {{{"component", "Speaker"}, {"method", "Ping"}}, "no target"},
        {{{"target", plain.Id()}, {"component", "Speaker"}, {"method", "Ping"}}, "lacks component"},
        {{{"target", id}, {"component", "Speaker"}, {"method", "Ping"}, {"extra", 1}},
         "unknown key \"extra\""},
        {{{"target", id}, {"method", "Ping"}}, "\"component\" must be"},
        {"Ping", "expected {"},
    };
    auto& clicker = world.CreateObject("button").AddComponent<Clicker>();
    for (const auto& tc : cases) {
        // A fresh mapper for each case keeps earlier errors out of the count below.
        Mapper m(world, &r);
        // The inner braces make a list of one call, the shape an action list is loaded from. The
        // last case puts a bare string in that list.
        nlohmann::json data = {{"_onClick", {tc.call}}};
        JsonLoadVisitor load(data, m);
        clicker.VisitFields(load);
        // Has to stop the test on failure, because the next line reads errors[0].
        ASSERT_EQ(m.errors.size(), 1u) << tc.call.dump();
        EXPECT_NE(m.errors[0].find(tc.error), std::string::npos) << m.errors[0];
    }
}

}  // namespace

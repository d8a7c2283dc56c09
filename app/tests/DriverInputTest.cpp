// The driver's input and state commands on a small world: touches reach the game as a device's would,
// widgets are clicked through the pointer, fields and preferences read back in the wire format.
#include <gtest/gtest.h>

#include <vector>

#include "app/EngineSetup.h"
#include "app/driver/Driver.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUIComponents.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

using namespace Mossaria;
using Json = nlohmann::json;

namespace {

// Counts the presses the world gives its object.
class PressCounter : public Engine::Component {
public:
    void OnPointerDown(const Engine::PointerEventData&) override { ++downs; }
    void OnPointerUp(const Engine::PointerEventData&) override { ++ups; }
    int downs = 0, ups = 0;
};

// A component with one field of each kind the wire format shapes differently.
class Goal : public Engine::Component {
public:
    // The names passed here, not the C++ member names, are what a "get" request has to use.
    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_speed", _speed);
        v.Field("_next", _next);
        v.Field("_steps", _steps);
        v.Field("_at", _at);
    }
    float _speed = 2.5f;
    Engine::Ref<Engine::GameObject> _next;
    std::vector<int> _steps{1, 2, 3};
    Engine::Vec2 _at{1, -1};
};

// A world with scenes, physics, input and UI but no render system, holding one box in the world
// and one button on a canvas. Commands go in through Do; what comes of them is seen in three
// places: the pointer events recorded by the observer, the box's press counter and the button's
// click count. Comparing these tells whether a press went to the UI, to the world or nowhere.
class DriverInputTest : public ::testing::Test {
protected:
    DriverInputTest() {
        world.MakeCurrent();
        Engine::ComponentRegistry& registry = Engine::SceneSystem::Install(world).Registry();
        Engine::RegisterRenderComponents(registry);
        Engine::RegisterPhysicsComponents(registry);
        Engine::RegisterUIComponents(registry);
        registry.Register<Goal>("Goal");
        world.AddSystem(std::make_unique<Engine::PhysicsSystem>(world));
        // The world owns the system; this pointer only borrows it and is good as long as the world
        // lives.
        input = &world.AddSystem(std::make_unique<Engine::InputSystem>(world));
        // Input and UI must be told the same size, or a press would be aimed at one place and
        // looked up at another. The pixel numbers in the tests rest on 1280 by 800, whose middle
        // is (640, 400).
        input->SetScreenSize(1280, 800);
        world.AddSystem(std::make_unique<Engine::UISystem>(world)).SetScreenSize({1280, 800});
        // The observer sees presses whether the UI or the world takes them, which the box's
        // counter does not. The frame number is kept to show which events came in the same frame.
        input->AddPointerObserver([this](const Engine::PointerEventData& e) {
            events.push_back(e);
            eventFrames.push_back(world.FrameCount());
        });
        // This only stores the recipe. The box and the button are built by LoadSceneNow below,
        // which also sets the counter and button pointers, so these are null until then.
        world.RegisterScene("Test", [this](Engine::World& w) {
            Engine::GameObject& box = w.CreateObject("Box");
            // With its collider of size 1 the box covers x from 1.5 to 2.5 and y from 0.5 to 1.5,
            // which the rectangle expected from "find" is worked out from.
            box.GetTransform().SetPosition({2, 1, 0});
            box.AddComponent<Engine::BoxCollider2D>().SetSize({1, 1});
            counter = &box.AddComponent<PressCounter>();
            Engine::GameObject& canvas = w.CreateObject("Canvas");
            canvas.AddComponent<Engine::Canvas>();
            Stretch(canvas.AddComponent<Engine::RectTransform>());
            Engine::GameObject& play = w.CreateObject("Play", &canvas);
            auto& rect = play.AddComponent<Engine::RectTransform>();
            rect.SetSizeDelta({300, 200});
            play.AddComponent<Engine::UIImage>();
            button = &play.AddComponent<Engine::Button>();
            button->onClick.push_back([this] { ++clicks; });
            // The label is a child of the button, which is how its text comes to be reported as
            // the button's own.
            Engine::GameObject& label = w.CreateObject("Label", &play);
            Stretch(label.AddComponent<Engine::RectTransform>());
            label.AddComponent<Engine::UIText>().SetText("Go!");
        });
        world.LoadSceneNow("Test");
    }
    // Anchors in the parent's opposite corners with no extra size make the rectangle exactly as
    // large as its parent, whatever that measures.
    static void Stretch(Engine::RectTransform& r) {
        r.SetAnchorMin({0, 0});
        r.SetAnchorMax({1, 1});
        r.SetSizeDelta({0, 0});
    }
    // A canvas over everything whose background takes every press.
    void CoverTheScreen() {
        Engine::GameObject& canvas = world.CreateObject("Cover");
        // The scene's canvas keeps its default sorting order, so 5 puts this one in front of it.
        canvas.AddComponent<Engine::Canvas>().SetSortingOrder(5);
        Stretch(canvas.AddComponent<Engine::RectTransform>());
        Engine::GameObject& panel = world.CreateObject("Panel", &canvas);
        Stretch(panel.AddComponent<Engine::RectTransform>());
        panel.AddComponent<Engine::UIImage>();
    }
    // The command is turned into text first, so each test also goes through the parsing of a line
    // as a script would send it.
    Json Do(const Json& command) { return driver.HandleLine(command.dump()); }

    // Members are built in this order and destroyed in reverse: the context needs the world's
    // address, the driver needs the context, and the driver is gone before either of them.
    Engine::World world;
    EngineContext context{&world, nullptr};
    Driver driver{context};
    Engine::InputSystem* input = nullptr;
    PressCounter* counter = nullptr;
    Engine::Button* button = nullptr;
    int clicks = 0;
    std::vector<Engine::PointerEventData> events;
    std::vector<std::int64_t> eventFrames;
};

// A tap given an object's id is aimed at that object's position, here (2, 1). The press and the
// release come in consecutive frames, so code that looks once a frame can see the finger down.
TEST_F(DriverInputTest, TapAndDragReachTheWorldOneFrameApartAsADeviceWould) {
    const std::uint64_t box = world.Find("Box")->Id();
    Json tap = Do({{"do", "tap"}, {"object", box}});
    ASSERT_EQ(tap["ok"], true) << tap;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, Engine::PointerPhase::Began);
    EXPECT_EQ(events[1].phase, Engine::PointerPhase::Ended);
    EXPECT_EQ(eventFrames[1], eventFrames[0] + 1);
    EXPECT_NEAR(events[0].world.x, 2, 1e-3);
    EXPECT_NEAR(events[0].world.y, 1, 1e-3);
    EXPECT_EQ(counter->downs, 1);
    EXPECT_EQ(counter->ups, 1);

    events.clear();
    // The start is an object id and the end a point in world units. 0.2 seconds make six frames of
    // a thirtieth each, so the events are 1 began, 6 moved and 1 ended, 8 in all.
    Json drag = Do(
        {{"do", "drag"}, {"from", box}, {"to", {-1, 1}}, {"world", true}, {"seconds", 0.2}, {"finger", 1}});
    ASSERT_EQ(drag["ok"], true) << drag;
    ASSERT_EQ(events.size(), 8u);  // began, a move in each of 6 frames, ended
    EXPECT_EQ(events.front().phase, Engine::PointerPhase::Began);
    EXPECT_EQ(events.back().phase, Engine::PointerPhase::Ended);
    // The first and last events are left out because they are the press and the release. Writing
    // the bound as i + 1 avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < events.size(); ++i) {
        EXPECT_EQ(events[i].phase, Engine::PointerPhase::Moved);
        EXPECT_EQ(events[i].finger, 1);
        EXPECT_LT(events[i].world.x, events[i - 1].world.x);  // moving every frame
    }
    // The release has to be at the target itself, not one step short of it, or a drop would miss.
    EXPECT_NEAR(events.back().world.x, -1, 1e-3);

    events.clear();
    // Unlike a tap, a touch sends just the phase it names: one event, and the finger stays down
    // until a later command lifts it.
    Json touch = Do({{"do", "touch"}, {"finger", 2}, {"phase", "began"}, {"screen", {640, 400}}});
    ASSERT_EQ(touch["ok"], true) << touch;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].finger, 2);
    EXPECT_EQ(events[0].screen, (Engine::Vec2{640, 400}));
}

// Fingers are given as 2, 0, 1 on purpose: any sorting by finger number on the way would show in
// the events or in the answer. Each finger names its place in another way, by object, world point
// or screen point.
TEST_F(DriverInputTest, OneTouchCarriesSeveralFingersIntoTheSameFrame) {
    const std::uint64_t box = world.Find("Box")->Id();
    const Json touch = Do({{"do", "touch"},
                           {"fingers",
                            {{{"finger", 2}, {"phase", "began"}, {"object", box}},
                             {{"finger", 0}, {"phase", "began"}, {"world", {-3, 0}}},
                             {{"finger", 1}, {"phase", "began"}, {"screen", {100, 100}}}}}});
    ASSERT_EQ(touch["ok"], true) << touch;
    ASSERT_EQ(touch["fingers"].size(), 3u);
    EXPECT_EQ(touch["fingers"][1]["finger"], 0);
    EXPECT_EQ(touch["fingers"][2]["screen"], Json::array({100.0, 100.0}));
    ASSERT_EQ(events.size(), 3u);
    // In the order given, all in one frame.
    EXPECT_EQ(events[0].finger, 2);
    EXPECT_EQ(events[1].finger, 0);
    EXPECT_EQ(events[2].finger, 1);
    EXPECT_EQ(eventFrames[0], eventFrames[2]);
    EXPECT_NEAR(events[0].world.x, 2, 1e-3);
    // Only finger 2 is on the box. World point (-3, 0) lies left of it, and screen point (100,
    // 100) is (100 - 640) / 80 = -6.75 across and (400 - 100) / 80 = 3.75 up.
    EXPECT_EQ(counter->downs, 1);

    // Each finger carries its own phase: one lifts while another moves, the next frame.
    events.clear();
    // Finger 1 is not mentioned although it is still down: a command lists only the fingers that
    // do something.
    const Json next = Do({{"do", "touch"},
                          {"fingers",
                           {{{"finger", 2}, {"phase", "ended"}, {"object", box}},
                            {{"finger", 0}, {"phase", "moved"}, {"world", {-2, 0}}}}}});
    ASSERT_EQ(next["ok"], true) << next;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, Engine::PointerPhase::Ended);
    EXPECT_EQ(events[1].phase, Engine::PointerPhase::Moved);
    EXPECT_EQ(eventFrames[0], eventFrames[1]);
    EXPECT_EQ(counter->ups, 1);
}

// Each request is wrong in one respect, such as a missing or unknown phase, a finger beyond 0 to
// 2, an unknown object, a negative or huge duration, or a component the object does not have. The
// answer must be ok false with a message, and the input must stay untouched.
TEST_F(DriverInputTest, BadRequestsGetErrorsAndSendNothing) {
    // In these braces a list of name and value pairs becomes a JSON object, so "fingers" with a
    // single pair is an object where an array is wanted. The longer lists repeat a finger, or put
    // a bad second entry behind a good first one, which would show if entries were sent as they
    // were read.
    const Json bad[] = {
        {{"do", "touch"}, {"world", {0, 0}}},
        {{"do", "touch"}, {"phase", "hover"}, {"world", {0, 0}}},
        {{"do", "touch"}, {"phase", "began"}, {"finger", 3}, {"world", {0, 0}}},
        {{"do", "touch"}, {"phase", "began"}, {"world", {"a", 0}}},
        // Several fingers: all are checked before any is sent.
        {{"do", "touch"}, {"fingers", Json::array()}},
        {{"do", "touch"}, {"fingers", {{"finger", 0}}}},
        {{"do", "touch"}, {"fingers", Json::array({1, 2})}},
        {{"do", "touch"},
         {"fingers",
          {{{"finger", 0}, {"phase", "began"}, {"world", {0, 0}}},
           {{"finger", 0}, {"phase", "moved"}, {"world", {1, 0}}}}}},
        {{"do", "touch"},
         {"fingers",
          {{{"finger", 0}, {"phase", "began"}, {"world", {0, 0}}},
           {{"finger", 1}, {"phase", "began"}, {"world", {0, 0}}},
           {{"finger", 2}, {"phase", "began"}, {"world", {0, 0}}},
           {{"finger", 2}, {"phase", "began"}, {"world", {0, 0}}}}}},
        {{"do", "touch"},
         {"fingers",
          {{{"finger", 0}, {"phase", "began"}, {"world", {0, 0}}},
           {{"finger", 1}, {"phase", "began"}, {"world", {"x", 0}}}}}},
        {{"do", "tap"}},
        {{"do", "tap"}, {"object", 999999}},
        {{"do", "tap"}, {"object", -4}},
        {{"do", "drag"}, {"from", {0, 0}}},
        {{"do", "drag"}, {"from", {0, 0}}, {"to", {1}}},
        {{"do", "drag"}, {"from", {0, 0}}, {"to", {1, 1}}, {"seconds", -1}},
        {{"do", "drag"}, {"from", {0, 0}}, {"to", {1, 1}}, {"seconds", 1e9}},
        {{"do", "click"}},
        {{"do", "click"}, {"name", "Nothing"}},
        {{"do", "click"}, {"text", 5}},
        {{"do", "get"}, {"object", 999999}, {"component", "Goal"}, {"field", "_speed"}},
        {{"do", "get"}, {"object", world.Find("Box")->Id()}, {"component", "Goal"}, {"field", "_speed"}},
        {{"do", "get"}, {"object", "Box"}, {"component", "Goal"}, {"field", "_speed"}},
        {{"do", "screenshot"}, {"path", "/tmp/x.png"}},  // no render system here
        {{"do", "screenshot"}},
    };
    for (const Json& request : bad) {
        Json answer = Do(request);
        EXPECT_EQ(answer["ok"], false) << request;
        EXPECT_TRUE(answer["error"].is_string()) << request;
    }
    // Checked once after the whole table, so a single stray event from any request fails the test,
    // even one sent before its request was refused.
    EXPECT_TRUE(events.empty());
}

// A click looks the widget up and then presses it through the pointer, so it is subject to what a
// real finger meets: a disabled button does not react, and something lying on top takes the press.
TEST_F(DriverInputTest, ClickPressesAWidgetByNameTextOrIdAndNotThroughACover) {
    Json ui = Do({{"do", "ui"}});
    ASSERT_EQ(ui["ok"], true);
    ASSERT_EQ(ui["widgets"].size(), 1u) << ui;  // the label is the button's text, not a widget of its own
    const Json& w = ui["widgets"][0];
    EXPECT_EQ(w["kind"], "Button");
    EXPECT_EQ(w["name"], "Play");
    EXPECT_EQ(w["text"], "Go!");
    EXPECT_EQ(w["interactable"], true);
    ASSERT_EQ(w["rect"].size(), 4u);
    // The third number is the width; zero would mean that the layout had not been worked out when
    // the driver was asked.
    EXPECT_GT(w["rect"][2].get<double>(), 0);

    EXPECT_EQ(Do({{"do", "click"}, {"name", "Play"}})["ok"], true);
    EXPECT_EQ(Do({{"do", "click"}, {"text", "Go!"}})["ok"], true);
    // The id comes from the "ui" answer, which is how a script can pick out one widget when
    // several share a name or text.
    EXPECT_EQ(Do({{"do", "click"}, {"id", w["id"]}})["ok"], true);
    EXPECT_EQ(clicks, 3);
    // The press went through the pointer: began and ended, never a direct call.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(counter->downs, 0);  // the UI took them; the world below never saw them

    button->SetInteractable(false);
    // A disabled button is reported by the "interactable" entry of the answer, and the click count
    // stays at 3.
    EXPECT_EQ(Do({{"do", "click"}, {"name", "Play"}})["interactable"], false);
    EXPECT_EQ(clicks, 3);
    // Enabled again so that the cover is the only thing left that can stop the next click.
    button->SetInteractable(true);

    CoverTheScreen();
    Json covered = Do({{"do", "click"}, {"name", "Play"}});
    EXPECT_EQ(covered["ok"], false);
    // The message has to say that the widget is covered, so a script can tell this from a widget
    // that does not exist.
    EXPECT_NE(covered["error"].get<std::string>().find("covered"), std::string::npos) << covered;
    EXPECT_EQ(clicks, 3);
}

// Reads one field of each kind: a number stays a number, a list or vector becomes an array, and a
// reference becomes the id of its object.
TEST_F(DriverInputTest, GetAndFindSpeakTheWireFormat) {
    Engine::GameObject& box = *world.Find("Box");
    Engine::GameObject& holder = world.CreateObject("Holder");
    Goal& goal = holder.AddComponent<Goal>();
    goal._next = &box;
    auto get = [&](const char* field) {
        Json a = Do({{"do", "get"}, {"object", holder.Id()}, {"component", "Goal"}, {"field", field}});
        EXPECT_EQ(a["ok"], true) << a;
        return a["value"];
    };
    // 2.5 has an exact binary form, so comparing the float with a double needs no tolerance.
    EXPECT_EQ(get("_speed"), 2.5);
    EXPECT_EQ(get("_next"), box.Id());
    EXPECT_EQ(get("_steps"), Json::array({1, 2, 3}));
    EXPECT_EQ(get("_at"), Json::array({1.0, -1.0}));
    world.Destroy(box);
    // The tick lets the destruction take effect. After it the reference must read as null and not
    // as the id of an object that is gone.
    world.Tick();
    EXPECT_TRUE(get("_next").is_null());
    EXPECT_EQ(Do({{"do", "get"}, {"object", holder.Id()}, {"component", "Goal"}, {"field", "_nope"}})["ok"],
              false);

    Json found = Do({{"do", "find"}, {"component", "Goal"}});
    ASSERT_EQ(found["objects"].size(), 1u);
    // The transform is not listed, although each object has one.
    EXPECT_EQ(found["objects"][0]["components"], Json::array({"Goal"}));
    EXPECT_TRUE(found["objects"][0]["rect"].is_null());  // no collider, no sprite
}

// Positions are checked in pixels: the box at (2, 1) is at 640 + 160 = 800 across and 400 - 80 =
// 320 down.
TEST_F(DriverInputTest, FindGivesTheScreenPointAndTheColliderRectangle) {
    Json found = Do({{"do", "find"}, {"name", "Box"}});
    ASSERT_EQ(found["objects"].size(), 1u);
    const Json& o = found["objects"][0];
    // Half-height 5 over 800 pixels: 80 pixels a unit, the origin in the middle, y down.
    EXPECT_NEAR(o["screen"][0].get<double>(), 640 + 2 * 80, 0.5);
    EXPECT_NEAR(o["screen"][1].get<double>(), 400 - 1 * 80, 0.5);
    ASSERT_EQ(o["rect"].size(), 4u) << o;
    // The rectangle is left, top, width and height. The left edge at world x 1.5 gives 640 + 120 =
    // 760; the top edge at world y 1.5 gives 400 - 120 = 280, because pixels count downwards.
    EXPECT_NEAR(o["rect"][0].get<double>(), 640 + 1.5 * 80, 0.5);
    EXPECT_NEAR(o["rect"][1].get<double>(), 400 - 1.5 * 80, 0.5);
    EXPECT_NEAR(o["rect"][2].get<double>(), 80, 0.5);
    EXPECT_NEAR(o["rect"][3].get<double>(), 80, 0.5);
    EXPECT_EQ(o["components"], Json::array({"BoxCollider2D", "PressCounter"}));
    // A widget is where its rectangle is drawn, and a tap on it lands there.
    Json play = Do({{"do", "find"}, {"name", "Play"}})["objects"][0];
    const Json widget = Do({{"do", "ui"}})["widgets"][0];
    EXPECT_EQ(play["rect"], widget["rect"]);
    Json tap = Do({{"do", "tap"}, {"object", play["id"]}});
    // "find" and "tap" must agree on where a widget is, or a script that looks one up and then
    // presses would miss.
    EXPECT_EQ(tap["screen"], play["screen"]);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DriverInputTest, PrefsListEveryKeyWithItsTypeAndTheFlushState) {
    // The current store is shared by the whole process, so it is remembered here and put back at
    // the end; otherwise it would go on pointing at the local store after this test returns.
    Engine::PreferenceStore* before = Engine::PreferenceStore::Current();
    Engine::PreferenceStore store;
    Engine::PreferenceStore::SetCurrent(&store);
    store.SetInt("Volume", 3);
    store.SetFloat("Speed", 0.5f);
    store.SetString("Language", "fr");
    Json a = Do({{"do", "prefs"}});
    EXPECT_EQ(a["prefs"]["Volume"], (Json{{"type", "int"}, {"value", 3}}));
    EXPECT_EQ(a["prefs"]["Speed"], (Json{{"type", "float"}, {"value", 0.5}}));
    EXPECT_EQ(a["prefs"]["Language"], (Json{{"type", "string"}, {"value", "fr"}}));
    // The three writes are still only in memory at this point; "flushed" turns true once Flush has
    // run.
    EXPECT_EQ(a["flushed"], false);
    store.Flush();
    EXPECT_EQ(Do({{"do", "prefs"}})["flushed"], true);
    Engine::PreferenceStore::SetCurrent(before);
}

}  // namespace

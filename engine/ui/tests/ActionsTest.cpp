// Configured action lists: a click runs its calls; a toggle's and a slider's calls get the new value when
// they were configured without an argument.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUIComponents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

namespace {

// Logs its calls as text in the order they arrive, so one comparison checks which methods ran,
// with what argument and in what sequence.
class Recorder : public Component {
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("ping"); }
    void Flag(bool on) { calls.push_back(on ? "flag:on" : "flag:off"); }
    void Level(float v) { calls.push_back("level:" + std::to_string(static_cast<int>(v * 100))); }
};

class ActionsTest : public UITest::Fixture {
protected:
    // Runs after the members below are built, so the recorder already exists when its type is
    // registered. The names given here are the ones the tests pass to Add.
    ActionsTest() {
        registry.MakeCurrent();
        RegisterUIComponents(registry);
        registry.Register<Recorder>("Recorder");
        registry.Method<Recorder>("Ping", &Recorder::Ping);
        registry.Method<Recorder>("Flag", &Recorder::Flag);
        registry.Method<Recorder>("Level", &Recorder::Level);
    }
    ComponentRegistry registry;
    GameObject& canvas = MakeCanvas();
    GameObject& target = world.CreateObject("target");
    Recorder& recorder = target.AddComponent<Recorder>();
};

TEST_F(ActionsTest, WidgetsRunTheirCallsWithTheirNewValue) {
    auto& button = MakeWidget<Button>(canvas, {0, 0, 200, 200}, "button");
    button.OnClickActions().Add(&target, "Recorder", "Ping");
    auto& toggle = MakeWidget<Toggle>(canvas, {300, 0, 200, 200}, "toggle");
    toggle.OnValueChangedActions().Add(&target, "Recorder", "Flag");         // gets the value
    toggle.OnValueChangedActions().Add(&target, "Recorder", "Flag", false);  // keeps its own argument
    auto& slider = MakeWidget<Slider>(canvas, {0, 500, 1000, 40}, "slider");
    slider.OnValueChangedActions().Add(&target, "Recorder", "Level");

    Tap({100, 100});
    // Each tap on the toggle runs both of its calls. Turning on logs "flag:on" from the new value
    // and "flag:off" from the fixed argument; turning off logs "flag:off" twice.
    Tap({400, 100});
    Tap({400, 100});
    // Three quarters along the 1000-unit track and halfway down its height of 40: the value 0.75
    // is logged as "level:75".
    Tap({750, 520});
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"ping", "flag:on", "flag:off", "flag:off", "flag:off", "level:75"}));
}

TEST_F(ActionsTest, AButtonCanDriveOtherWidgetsByName) {
    auto& toggle = MakeWidget<Toggle>(canvas, {300, 0, 200, 200}, "toggle");
    auto& slider = MakeWidget<Slider>(canvas, {0, 500, 1000, 40}, "slider");
    auto& button = MakeWidget<Button>(canvas, {0, 0, 200, 200}, "button");
    button.OnClickActions().Add(&toggle.GetGameObject(), "Toggle", "SetIsOn", true);
    button.OnClickActions().Add(&slider.GetGameObject(), "Slider", "SetValue", 0.5);
    // The button disables itself in its last call; the toggle and the slider must still have
    // received theirs from the same tap.
    button.OnClickActions().Add(&button.GetGameObject(), "Button", "SetInteractable", false);
    Tap({100, 100});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_FALSE(button.Interactable());
}

}  // namespace

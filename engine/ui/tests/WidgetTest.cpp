// Toggles and radio groups, sliders dragged by a finger, and text entry, all driven by injected input.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UITestFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace Engine;

namespace {

class WidgetTest : public UITest::Fixture {
protected:
    GameObject& canvas = MakeCanvas();
};

using Change = std::pair<std::string, bool>;

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndReportsBothChanges) {
    auto& group = MakeRect(canvas, {0, 0, 1920, 200}, "languages").AddComponent<ToggleGroup>();
    std::vector<Change> log;
    std::vector<Toggle*> toggles;
    const char* names[] = {"en", "fr", "es"};
    for (int i = 0; i < 3; ++i) {
        auto& t = MakeWidget<Toggle>(group.GetGameObject(), {i * 300.0f, 0, 200, 200}, names[i]);
        auto& check = MakeRect(t.GetGameObject(), {50, 50, 100, 100}, "check");
        t.SetGraphic(&check);
        t.SetGroup(&group);
        t.onValueChanged.push_back([&log, name = names[i]](bool on) { log.push_back({name, on}); });
        toggles.push_back(&t);
    }
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<Change>{{"en", true}}));
    EXPECT_TRUE(toggles[0]->Graphic()->ActiveSelf());
    EXPECT_FALSE(toggles[1]->Graphic()->ActiveSelf());

    log.clear();
    Tap({400, 100});  // "fr"
    EXPECT_EQ(log, (std::vector<Change>{{"en", false}, {"fr", true}}));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[0]->Graphic()->ActiveSelf());
    EXPECT_TRUE(toggles[1]->Graphic()->ActiveSelf());

    // The one that is on stays on when touched again, and reports nothing.
    log.clear();
    Tap({400, 100});
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_TRUE(log.empty());

    // Switching on by code (a screen showing the stored choice) works the same; without notifying, quietly.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(toggles[1]->IsOn());

    // With switch-off allowed the group can be left empty.
    group.SetAllowSwitchOff(true);
    Tap({700, 100});
    EXPECT_EQ(log, (std::vector<Change>{{"es", false}}));
    EXPECT_FALSE(group.AnyOn());
}

TEST_F(WidgetTest, ToggleWithoutGroupFlipsAndAHiddenMemberLeavesTheGroup) {
    auto& solo = MakeWidget<Toggle>(canvas, {0, 0, 200, 200}, "solo");
    std::vector<bool> values;
    solo.onValueChanged.push_back([&](bool on) { values.push_back(on); });
    Tap({100, 100});
    Tap({100, 100});
    EXPECT_EQ(values, (std::vector<bool>{true, false}));

    auto& group = canvas.AddComponent<ToggleGroup>();
    auto& a = MakeWidget<Toggle>(canvas, {300, 0, 200, 200}, "a");
    auto& b = MakeWidget<Toggle>(canvas, {600, 0, 200, 200}, "b");
    a.SetGroup(&group);
    b.SetGroup(&group);
    a.SetIsOn(true);
    a.GetGameObject().SetActive(false);
    b.SetIsOn(true);
    EXPECT_TRUE(a.IsOn()) << "a hidden toggle is not in its group";
    EXPECT_EQ(group.Toggles(), (std::vector<Toggle*>{&b}));
}

TEST_F(WidgetTest, SliderFollowsTheFingerWithinItsRange) {
    // Track 1000 units long from x = 400; range 0 to 1 as the volume sliders use it.
    auto& slider = MakeWidget<Slider>(canvas, {400, 500, 1000, 40}, "volume");
    auto& handle = MakeRect(slider.GetGameObject(), {0, 0, 0, 0}, "handle");
    auto* handleRect = handle.GetComponent<RectTransform>();
    handleRect->SetPivot({.5f, .5f});
    handleRect->SetAnchorMin({0, 0});
    handleRect->SetAnchorMax({0, 1});
    handleRect->SetSizeDelta({60, 0});
    handle.AddComponent<UIImage>();
    slider.SetHandleRect(handleRect);
    std::vector<float> reported;
    slider.onValueChanged.push_back([&](float v) { reported.push_back(v); });

    struct Step {
        PointerPhase phase;
        float x;
        float value;
    };
    const Step steps[] = {
        {PointerPhase::Began, 650, 0.25f},  // a press on the track jumps there
        {PointerPhase::Moved, 900, 0.5f},  {PointerPhase::Moved, 1600, 1.0f},  // beyond the end: clamped
        {PointerPhase::Moved, 100, 0.0f},  {PointerPhase::Moved, 1300, 0.9f},
        {PointerPhase::Ended, 1300, 0.9f},
    };
    for (const Step& s : steps) {
        Send(s.phase, {s.x, 520});
        EXPECT_NEAR(slider.Value(), s.value, 1e-4f) << "at x = " << s.x;
    }
    ASSERT_EQ(reported.size(), 5u);
    EXPECT_NEAR(reported.back(), 0.9f, 1e-4f);
    EXPECT_NEAR(handleRect->ScreenRect().Center().x, 1300, 0.01f);

    // Grabbing the handle a little off its centre does not make it jump; dragging moves it by the drag.
    reported.clear();
    Press({1320, 520});
    EXPECT_NEAR(slider.Value(), 0.9f, 1e-4f);
    EXPECT_TRUE(reported.empty());
    Move({1220, 520});
    EXPECT_NEAR(slider.Value(), 0.8f, 1e-4f);
    Release({1220, 520});

    // Whole numbers over another range; values set by code are clamped and not reported when unchanged.
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    reported.clear();
    Tap({400 + 433, 520});
    EXPECT_EQ(slider.Value(), 4);
    slider.SetValue(99);
    EXPECT_EQ(slider.Value(), 10);
    slider.SetValue(10);
    EXPECT_EQ(reported, (std::vector<float>{4, 10}));
}

class InputFieldTest : public WidgetTest {
protected:
    InputFieldTest() {
        field.SetTextComponent(
            &MakeRect(field.GetGameObject(), {0, 0, 600, 120}, "text").AddComponent<UIText>());
        field.onSelect.push_back([this] { log.push_back("select"); });
        field.onEndEdit.push_back([this](const std::string& t) { log.push_back("end:" + t); });
    }
    void Type(std::string text) {
        input.InjectText(std::move(text));
        world.Tick();
    }
    void Key(Engine::Key key) {
        input.InjectKey(key);
        world.Tick();
    }

    InputField& field = MakeWidget<InputField>(canvas, {600, 400, 600, 120}, "name");
    std::vector<std::string> log;
};

TEST_F(InputFieldTest, TapFocusesTypingEditsAndEnterEnds) {
    Type("lost");  // nothing is focused: a keyboard sends nothing
    Tap({900, 460});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(input.IsTextInputActive());
    Type("Lé");
    Type("a");
    Key(Key::Backspace);
    Key(Key::Backspace);  // removes the two-byte "é" whole
    Type("éa ");
    EXPECT_EQ(field.Text(), "Léa ");
    Key(Key::Enter);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(input.IsTextInputActive());
    EXPECT_EQ(log, (std::vector<std::string>{"select", "end:Léa "}));
    Type("more");
    EXPECT_EQ(field.Text(), "Léa ");
}

TEST_F(InputFieldTest, EditingEndsWhenThePointerGoesElsewhere) {
    auto& probe = world.CreateObject("world").AddComponent<UITest::WorldProbe>();
    Tap({900, 460});
    Type("Tom");
    Tap({100, 1000});  // the bare world
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"select", "end:Tom"}));
    EXPECT_EQ(probe.phases.size(), 2u) << "the press that ended editing still reaches the world";

    // Hiding the field ends editing too; Escape puts back the text it had when focused.
    log.clear();
    Tap({900, 460});
    field.GetGameObject().SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"select", "end:Tom"}));
    field.GetGameObject().SetActive(true);
    Tap({900, 460});
    Type("my");
    Key(Key::Escape);
    EXPECT_EQ(field.Text(), "Tom");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(InputFieldTest, LimitAndCleaningApplyToTypedText) {
    struct Case {
        const char* what;
        int limit;
        std::vector<std::string> typed;
        std::string want;
    };
    const Case cases[] = {
        {"limit counts characters, not bytes", 4, {"Zoé", "éé"}, "Zoéé"},
        {"a paste past the limit is cut", 3, {"Maximilian"}, "Max"},
        {"control characters are dropped", 0, {"A\nB\tC\x7f"}, "ABC"},
        {"broken UTF-8 is dropped", 0, {"a\xc3", "b\xff\xfe", "\xe2\x82"}, "ab"},
        {"no limit", 0, {"Anna", "-Lena"}, "Anna-Lena"},
    };
    for (const Case& c : cases) {
        field.SetTextWithoutNotify("");
        field.SetCharacterLimit(c.limit);
        Tap({900, 460});
        for (const std::string& t : c.typed)
            Type(t);
        EXPECT_EQ(field.Text(), c.want) << c.what;
        Key(Key::Enter);
    }
    // Text set by code obeys the same rules.
    field.SetCharacterLimit(2);
    field.SetText("Hello");
    EXPECT_EQ(field.Text(), "He");
}

}  // namespace

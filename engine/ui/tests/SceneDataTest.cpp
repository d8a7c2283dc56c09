// Widgets written in a scene file: every field the UI declares loads, references between widgets resolve,
// and the configured calls run when the widgets are used.
#include <gtest/gtest.h>

#include "UITestFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RegisterUIComponents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace Engine;

namespace {

// The scene is JSON text that the test loads in one go, taps once and then reads back through the
// widgets. Objects refer to each other by "id", and a reference may point forward: the slider
// names fill 10 and the field names text 9 before either is declared. The test looks objects up by
// these same ids, so renumbering one means changing its references and the test's lookups
// together. The four entries of "_onClick" run in the order written, which matters because the
// last two can both reach text 9.
const char* kScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [
    {"type": "Canvas", "fields": {"_sortingOrder": 2, "_matchWidthOrHeight": 1}},
    {"type": "RectTransform"}]},
  {"id": 2, "name": "Row", "parent": 1, "components": [
    {"type": "RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 0], "_pivot": [0, 0],
                                         "_sizeDelta": [0, 200]}},
    {"type": "HorizontalLayout", "fields": {"_spacing": 100, "_childAlignment": 3}},
    {"type": "ToggleGroup"}]},
  {"id": 3, "name": "en", "parent": 2, "components": [
    {"type": "RectTransform", "fields": {"_sizeDelta": [200, 200]}},
    {"type": "UIImage", "fields": {"_sprite": "buttons/play", "_color": "#ffcc00", "_preserveAspect": true}},
    {"type": "Toggle", "fields": {"_isOn": true, "_group": 2, "_graphic": 4}}]},
  {"id": 4, "name": "check", "parent": 3, "components": [{"type": "RectTransform"}]},
  {"id": 5, "name": "fr", "parent": 2, "components": [
    {"type": "RectTransform", "fields": {"_sizeDelta": [200, 200]}},
    {"type": "UIImage"},
    {"type": "Toggle", "fields": {"_group": 2}}]},
  {"id": 6, "name": "Pick French", "parent": 1, "components": [
    {"type": "RectTransform", "fields": {"_anchorMin": [0, 1], "_anchorMax": [0, 1], "_pivot": [0, 1],
                                         "_sizeDelta": [300, 200]}},
    {"type": "UIImage"},
    {"type": "Button", "fields": {"_onClick": [
      {"target": 5, "component": "Toggle", "method": "SetIsOn", "argument": true},
      {"target": 7, "component": "Slider", "method": "SetValue", "argument": 7},
      {"target": 8, "component": "InputField", "method": "SetText", "argument": "Léa"},
      {"target": 9, "component": "UIText", "method": "SetText", "argument": "done"}]}}]},
  {"id": 7, "name": "Volume", "parent": 1, "components": [
    {"type": "RectTransform", "fields": {"_sizeDelta": [800, 40]}},
    {"type": "Slider", "fields": {"_minValue": 0, "_maxValue": 10, "_value": 2, "_wholeNumbers": true,
                                  "_fillRect": 10, "_interactable": true}}]},
  {"id": 10, "name": "Fill", "parent": 7, "components": [{"type": "RectTransform"}]},
  {"id": 8, "name": "Name", "parent": 1, "components": [
    {"type": "RectTransform", "fields": {"_anchoredPosition": [0, 200], "_sizeDelta": [600, 120]}},
    {"type": "InputField", "fields": {"_characterLimit": 12, "_textComponent": 9}}]},
  {"id": 9, "name": "Shown", "parent": 8, "components": [
    {"type": "RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0]}},
    {"type": "UIText", "fields": {"_fontSize": 40, "_hAlign": 0, "_table": "", "_entry": "",
                                  "_variables": [{"_name": "name", "_value": ""}]}}]}
]})";

// Each test gets its own registry, built after the base fixture's world and destroyed before it.
class SceneDataTest : public UITest::Fixture {
protected:
    SceneDataTest() {
        registry.MakeCurrent();
        // The loader finds component types by the names in the scene, so they have to be
        // registered before any test body loads it.
        RegisterUIComponents(registry);
    }
    ComponentRegistry registry;
};

TEST_F(SceneDataTest, WidgetsLoadAndRunTheirConfiguredCalls) {
    SceneLoader loader(world, registry);
    AssetProblems problems;
    // A failed load stops the test here, because the lookups below dereference their results
    // unchecked.
    ASSERT_TRUE(loader.LoadText(kScene, "ui.json", problems));
    // A load that succeeds may still have noted problems, so each one is reported as a failure
    // with its object, component and field.
    for (const AssetProblem& p : problems)
        ADD_FAILURE() << p.object << ": " << p.component << ": " << p.field << ": " << p.what;

    auto* en = loader.ObjectById(3)->GetComponent<Toggle>();
    auto* fr = loader.ObjectById(5)->GetComponent<Toggle>();
    auto* slider = loader.ObjectById(7)->GetComponent<Slider>();
    auto* field = loader.ObjectById(8)->GetComponent<InputField>();
    EXPECT_TRUE(en->IsOn());
    EXPECT_TRUE(loader.ObjectById(4)->ActiveSelf());
    EXPECT_EQ(slider->Value(), 2);
    // The fill's right anchor is the value's share of the range: (2 - 0) / (10 - 0) = 0.2.
    EXPECT_EQ(loader.ObjectById(10)->GetComponent<RectTransform>()->AnchorMax().x, 0.2f);

    // The layout row puts "fr" 100 units after "en"; the button sits in the bottom left corner.
    ui.Refresh();
    // "en" is 200 wide and the spacing is 100, so "fr" starts at 200 + 100 = 300.
    EXPECT_EQ(loader.ObjectById(5)->GetComponent<RectTransform>()->LayoutRect().x, 300);
    // With its anchors and pivot at the bottom left, the 300x200 button covers x 0 to 300 and y
    // 880 to 1080 on the 1080 high screen, so this point is inside it.
    Tap({100, 1000});
    EXPECT_TRUE(fr->IsOn());
    // No configured call names "en": it goes off because "fr" came on in the same group, and its
    // check mark is hidden with it.
    EXPECT_FALSE(en->IsOn());
    EXPECT_FALSE(loader.ObjectById(4)->ActiveSelf());
    // 7 is whole and lies within 0 to 10, so neither rounding nor clamping alters it.
    EXPECT_EQ(slider->Value(), 7);
    // The field holds its own text, so it still reads "Léa" (3 characters, under the limit of 12)
    // after the next call overwrites the text component that displays it.
    EXPECT_EQ(field->Text(), "Léa");
    EXPECT_EQ(loader.ObjectById(9)->GetComponent<UIText>()->Text(), "done");  // the last call wins
}

}  // namespace

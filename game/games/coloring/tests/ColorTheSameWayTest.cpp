// Colour the same way on a small picture of four areas whose colours are fixed: the palette, the touches,
// the opening wait and the hint; and the scenes' asset check.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldTraits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/games/coloring/ColorTheSameWayController.h"
#include "game/games/coloring/ColoringAssetCheck.h"
#include "game/games/coloring/tests/ColoringWorld.h"
#include "game/shell/ObjectsHelper.h"

namespace ColoringTest {
namespace {

using namespace Quillfin::Games::Coloring::ColorTheSameWay;
using Quillfin::Audio::AudioIdentifier;

// Builds the JSON text of one scene object. Its name equals its id, so world->Find finds it by the
// same word other objects' fields use. components may hold several objects joined by commas, and
// extra is raw members without a trailing comma. Nothing is escaped, so arguments must be valid
// JSON pieces.
std::string Object(const std::string& id, const std::string& components, const std::string& extra = "") {
    return "{\"id\": \"" + id + "\", \"name\": \"" + id + "\"" + (extra.empty() ? "" : ", " + extra) +
           ", \"components\": [" + components + "]}";
}

// Four blank areas in a row at y = -1 (x = -3, -1, 1, 3), their models above, each drawing `colors[i]`.
std::string Picture(const std::vector<std::string>& colors) {
    // The palette starts 0 units wide between equal x anchors, so a width read later comes from
    // the layout of its swatches. The swatch is an inactive template which the palette names in
    // _colorTemplate.
    std::string s =
        Object("camera", "{\"type\": \"Camera\"}",
               "\"tag\": \"MainCamera\", \"transform\": {\"position\": [0, 0, -10]}") +
        ",\n" +
        Object("game", "{\"type\": \"ColorTheSameWayController\", \"fields\": {\"_help\": \"hint\"}}",
               "\"tag\": \"GameController\"") +
        ",\n" +
        Object("hint",
               "{\"type\": \"SpriteRenderer\", \"fields\": {\"_sprite\": \"commons/hand\"}}, {\"type\": "
               "\"StaticHelp\"}",
               "\"tag\": \"Help\"") +
        ",\n" +
        Object("canvas",
               "{\"type\": \"Canvas\"}, {\"type\": \"RectTransform\", \"fields\": {\"_anchorMin\": [0, 0], "
               "\"_anchorMax\": [1, 1]}}") +
        ",\n" +
        Object(
            "palette",
            "{\"type\": \"RectTransform\", \"fields\": {\"_anchorMin\": [0.5, 1], \"_anchorMax\": [0.5, 1], "
            "\"_pivot\": [0.5, 1], \"_sizeDelta\": [0, 170]}}, {\"type\": \"ColorsManager\", \"fields\": "
            "{\"_colorTemplate\": \"swatch\", \"_toggleGroupObject\": \"palette\", \"_help\": \"hint\"}}, "
            "{\"type\": \"ToggleGroup\", \"fields\": {\"_allowSwitchOff\": true}}, {\"type\": "
            "\"HorizontalLayout\"}",
            "\"parent\": \"canvas\"") +
        ",\n" +
        Object("swatch",
               "{\"type\": \"RectTransform\", \"fields\": {\"_sizeDelta\": [130, 130]}}, {\"type\": "
               "\"UIImage\", "
               "\"fields\": {\"_sprite\": \"coloring/swatch\"}}, {\"type\": \"Toggle\"}, {\"type\": "
               "\"ColorTheSameWayColor\"}",
               "\"template\": true, \"active\": false");
    // Ids count from 1 while i counts from 0: i = 0 gives blank1 at x = -3, i = 3 gives blank4 at
    // x = 3. Neighbours are 2 units apart and the colliders 1 wide, so a touch at an area's centre
    // meets one collider.
    for (size_t i = 0; i < colors.size(); ++i) {
        const std::string n = std::to_string(i + 1), x = std::to_string(-3 + 2 * static_cast<int>(i));
        const std::string sprite =
            "{\"type\": \"SpriteRenderer\", \"fields\": {\"_sprite\": \"coloring/swatch\"}}";
        // A blank area and its model are paired by their shared tag, here Tag1 to Tag4. With a
        // single entry in _possibleColors, the area's colour is known before the game starts,
        // which the tests rely on.
        s += ",\n" + Object("blank" + n,
                            sprite +
                                ", {\"type\": \"BoxCollider2D\", \"fields\": {\"_size\": [1, 1]}}, "
                                "{\"type\": \"PartToColor\", \"fields\": {\"_spriteRenderers\": [\"blank" +
                                n + "\"], \"_wrongAnswer\": \"blank" + n + "\", \"_possibleColors\": [\"" +
                                colors[i] + "\"], \"_audioOnColor\": " + std::to_string(57 + i % 3) +
                                "}}, {\"type\": \"WrongAnswer\"}, {\"type\": \"Animator\", \"fields\": "
                                "{\"_controller\": \"object\"}}",
                            "\"tag\": \"Tag" + n + "\", \"transform\": {\"position\": [" + x + ", -1, 0]}");
        // The model has no collider and no PartToColor: it shows the colour but takes no touch.
        s += ",\n" +
             Object("model" + n,
                    sprite + ", {\"type\": \"SpritesToColor\", \"fields\": {\"_spriteRenderers\": [\"model" +
                        n + "\"]}}",
                    "\"tag\": \"Tag" + n + "\", \"transform\": {\"position\": [" + x + ", 2, 0]}");
    }
    return s;
}

const char* const kRed = "#f2453d";
const char* const kBlue = "#3d8bf2";
const char* const kYellow = "#ffe03d";

// A test calls Load first, since game stays null until then; Blank, At and Pick all need the
// loaded scene.
class SameWay : public ColoringWorld {
protected:
    // The ASSERT leaves Load but not the test that called it, as gtest's fatal checks return from
    // the current function.
    void Load(const std::vector<std::string>& colors) {
        LoadObjects(Picture(colors));
        game = Quillfin::Utils::ObjectsHelper::GetGameController<ColorTheSameWayController>();
        ASSERT_NE(game, nullptr);
        world->Tick();
        // Installed after the first frame, so sounds from the loading are not recorded. It
        // replaces the player for the whole game; ColoringWorld::TearDown takes it out again
        // before this fixture, which the lambda points to, is destroyed.
        Quillfin::Games::Commons::GameAudio::SetPlayer(
            [this](AudioIdentifier id, bool) { sounds.push_back(id); });
    }
    // n runs from 1 to the number of colours given to Load; another number has no object to find.
    PartToColor& Blank(int n) {
        return *world->Find("blank" + std::to_string(n))->GetComponent<PartToColor>();
    }
    Engine::Vec3 At(int n) { return Blank(n).GetTransform().Position(); }
    // Counts from 0, unlike the areas: Pick(0) takes the swatch whose tags begin with Tag1. It
    // switches the toggle directly, so no pointer event or layout position is involved.
    void Pick(int swatch) {
        game->Palette()->Colors()[static_cast<size_t>(swatch)]->GetComponent<Engine::Toggle>()->SetIsOn(true);
    }
    // EXPECT is used because gtest's ASSERT cannot stand in a function that returns a value; an
    // unreadable text marks the test as failed and the test goes on.
    static Engine::Color Hex(const char* hex) {
        Engine::Color c;
        EXPECT_TRUE(Engine::FieldDetail::ReadHexColor(hex, c)) << hex;
        return c;
    }

    ColorTheSameWayController* game = nullptr;
    // The identifiers in the order they were played. Tests clear it just before the touches they
    // want to count.
    std::vector<AudioIdentifier> sounds;
};

// One picture and the palette expected for it. firstTags belongs to the first swatch and is
// compared in order, so the tags must follow the order of the areas.
struct PaletteCase {
    std::vector<std::string> colors;
    size_t swatches;
    std::vector<std::string> firstTags;
};

class Palette : public SameWay, public ::testing::WithParamInterface<PaletteCase> {};

// For red, blue, red, blue the palette holds two swatches and is 300 units wide, and the first
// carries Tag1 and Tag3.
TEST_P(Palette, OneSwatchPerDistinctColourWidening150UnitsEachCarryingEveryTagOfItsColour) {
    Load(GetParam().colors);
    const auto colors = game->Palette()->Colors();
    // Fatal, because the next line reads colors[0].
    ASSERT_EQ(colors.size(), GetParam().swatches);
    EXPECT_EQ(colors[0]->Tags(), GetParam().firstTags);
    const auto* rect = world->Find("palette")->GetComponent<Engine::RectTransform>();
    // The template is 130 wide but the palette must grow by 150 a swatch: 150, 300 and 450 for the
    // three cases.
    EXPECT_FLOAT_EQ(rect->LayoutRect().w, 150.0f * static_cast<float>(GetParam().swatches));
    // Each model shows its area's colour.
    for (size_t i = 0; i < GetParam().colors.size(); ++i) {
        const auto* model =
            world->Find("model" + std::to_string(i + 1))->GetComponent<Engine::SpriteRenderer>();
        EXPECT_TRUE(SameColor(model->GetColor(), Hex(GetParam().colors[i].c_str()))) << i;
    }
}

// The cases run from one shared colour to three distinct ones; in the last, the red areas are the
// first and the fourth, so equal colours must be joined even when they are not neighbours.
INSTANTIATE_TEST_SUITE_P(
    Colours, Palette,
    ::testing::Values(PaletteCase{{kRed, kRed, kRed, kRed}, 1, {"Tag1", "Tag2", "Tag3", "Tag4"}},
                      PaletteCase{{kRed, kBlue, kRed, kBlue}, 2, {"Tag1", "Tag3"}},
                      PaletteCase{{kRed, kBlue, kYellow, kRed}, 3, {"Tag1", "Tag4"}}));

TEST_F(SameWay, TwoAreasOfOneColourShareASwatchAndBothTakeItTheOtherShakes) {
    Load({kRed, kBlue, kRed, kBlue});
    // Passes the opening wait by a tenth of a second; touches made earlier would be ignored and
    // the checks below would fail.
    Run(ColorTheSameWayController::AnimationWaiting + 0.1);
    Pick(0);
    world->Tick();
    // Drops whatever the wait and the pick played, so that the counts at the end come from the
    // three taps.
    sounds.clear();
    // Areas 1 and 3 are the red ones. CanColor turning false shows that an area has taken its
    // colour.
    for (int n : {1, 3}) {
        Tap(At(n));
        EXPECT_FALSE(Blank(n).CanColor) << n;
        EXPECT_TRUE(SameColor(Blank(n).GetColor(), Hex(kRed))) << n;
    }
    // Area 2 wants blue while red is picked, so it must stay open to colouring and add the one
    // wrong answer counted below.
    Tap(At(2));
    EXPECT_TRUE(Blank(2).CanColor);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), AudioIdentifier::GoodAnswer), 2);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), AudioIdentifier::WrongAnswer), 1);
}

TEST_F(SameWay, EarlyTouchesAndColouredAreasAreIgnoredAndTheHintStays) {
    Load({kRed, kBlue, kRed, kBlue});
    Pick(0);
    Tap(At(1));
    // The margin of 0.3 s leaves room for the frames already run, one in Load and two in Tap, so
    // the check still falls within the wait.
    Run(ColorTheSameWayController::AnimationWaiting - 0.3);
    EXPECT_TRUE(SameColor(Blank(1).GetColor(), Engine::Color::White())) << "touched within the opening wait";
    Run(0.4);
    // The early touch must not have used the area up; otherwise the next tap would prove nothing.
    ASSERT_TRUE(Blank(1).CanColor);
    Tap(At(1));
    ASSERT_FALSE(Blank(1).CanColor);
    // The hint's place is read after these six seconds, so the comparison covers just the second
    // tap on the coloured area and the frame after it.
    Run(6);
    const Engine::Vec3 hint = world->Find("hint")->GetTransform().Position();
    sounds.clear();
    Tap(At(1));
    world->Tick();
    EXPECT_TRUE(sounds.empty());
    const Engine::Vec3 after = world->Find("hint")->GetTransform().Position();
    EXPECT_FLOAT_EQ(after.x, hint.x);
    EXPECT_FLOAT_EQ(after.y, hint.y);
}

TEST(ColoringAssetCheck, ABlankAreaNeedsExactlyOneModelAndSomeColours) {
    using Json = nlohmann::json;
    // problems is the exact number of reports expected, so a fault reported twice fails as well.
    struct Case {
        const char* what;
        int models;
        Json colors;
        size_t problems;
    };
    const Case cases[] = {{"one model, two colours", 1, Json::array({"#ff0000", "#0000ff"}), 0},
                          {"no model", 0, Json::array({"#ff0000"}), 1},
                          {"two models", 2, Json::array({"#ff0000"}), 1},
                          {"no colours", 1, Json::array(), 1}};
    for (const Case& c : cases) {
        Json objects = Json::array();
        // The extra braces around the component make nlohmann/json build a list holding one
        // object; without them components would itself be an object.
        objects.push_back(
            {{"id", "blank"},
             {"name", "Blank"},
             {"tag", "Tag1"},
             {"components", {{{"type", "PartToColor"}, {"fields", {{"_possibleColors", c.colors}}}}}}});
        // A model here is an object with the blank area's tag and no components, so the tag alone
        // has to make it count.
        for (int m = 0; m < c.models; ++m)
            objects.push_back(
                {{"id", "model" + std::to_string(m)}, {"tag", "Tag1"}, {"components", Json::array()}});
        // Fresh for each case, so reports do not add up from one to the next.
        Engine::AssetProblems problems;
        Quillfin::Games::Coloring::CheckColoringScene("scenes/X.json", {{"objects", objects}}, problems);
        EXPECT_EQ(problems.size(), c.problems) << c.what;
    }
}

}  // namespace
}  // namespace ColoringTest

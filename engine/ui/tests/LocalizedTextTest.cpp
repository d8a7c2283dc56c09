// A text bound to a string-table entry follows the selected language and its variables.
#include <gtest/gtest.h>

#include "UITestFixture.h"
#include "engine/platform/Localization.h"
#include "engine/ui/UIText.h"
#include "tests/support/TempDir.h"

using namespace Engine;

namespace {

class LocalizedTextTest : public UITest::Fixture {
protected:
    LocalizedTextTest() {
        loc.AddLocale(
            {"en", "English", {{"UI", {{"hello", "Hello{name}!"}, {"score", "{child} has {n} stars"}}}}});
        loc.AddLocale(
            {"fr", "Français", {{"UI", {{"hello", "Bonjour{name} !"}, {"score", "{child} a {n} étoiles"}}}}});
        text.SetText("from the scene");
    }
    ~LocalizedTextTest() override { Localization::SetCurrent(nullptr); }
    void Install() {
        // An empty strings folder: the service is ready and holds only the languages added above.
        loc.Initialize(_empty.Path(), nullptr);
        loc.SelectLocale("en");
        Localization::SetCurrent(&loc);
    }

    Localization loc;
    MossariaTest::TempDir _empty{"mossaria-ui-strings"};
    GameObject& canvas = MakeCanvas();
    UIText& text = MakeRect(canvas, {0, 0, 800, 100}, "greeting").AddComponent<UIText>();
};

TEST_F(LocalizedTextTest, FollowsTheLanguageAndTheVariables) {
    text.SetVariable("name", ", Léa");
    text.SetBinding("UI", "hello");
    // No service yet: the scene's text stays, and the binding is fetched once the service is ready.
    EXPECT_EQ(text.Text(), "from the scene");
    Install();
    world.Tick();
    EXPECT_EQ(text.Text(), "Hello, Léa!");

    loc.SelectLocale("fr");
    world.Tick();
    EXPECT_EQ(text.Text(), "Bonjour, Léa !");

    // A variable of the binding re-renders at once; an empty one leaves no gap (no name stored).
    text.SetVariable("name", "");
    EXPECT_EQ(text.Text(), "Bonjour !");
    EXPECT_TRUE(text.HasVariable("name"));
    EXPECT_FALSE(text.HasVariable("child"));
}

TEST_F(LocalizedTextTest, GlobalVariablesAndMissingEntries) {
    Install();
    text.SetVariable("n", "3");
    text.SetBinding("UI", "score");
    EXPECT_EQ(text.Text(), "{child} has 3 stars");  // an unset variable shows as written
    loc.SetVariable("child", "Tom");
    world.Tick();
    EXPECT_EQ(text.Text(), "Tom has 3 stars");

    // An entry missing from every language keeps what the text showed.
    text.SetBinding("UI", "nothing-here");
    EXPECT_EQ(text.Text(), "Tom has 3 stars");

    // A hidden text catches up when it is shown again.
    text.SetBinding("UI", "score");
    text.GetGameObject().SetActive(false);
    loc.SelectLocale("fr");
    world.Tick();
    EXPECT_EQ(text.Text(), "Tom has 3 stars");
    text.GetGameObject().SetActive(true);
    EXPECT_EQ(text.Text(), "Tom a 3 étoiles");
}

}  // namespace

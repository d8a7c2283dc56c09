// The piano scenes on the screens children have, 4:3 to 21:9: every shell and the "your turn" sign on
// screen in full, and none of them under a corner button.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/games/piano/tests/PianoWorld.h"

namespace PianoTest {
namespace {

struct Screen {
    int width, height;
};

// The constructor copies the test's parameter into PianoWorld's width, height and drawn. It has to
// happen there: gtest builds the fixture before it calls SetUp, and SetUp reads all three to
// create the headless render device and the input systems at this screen's size.
class OnEachScreen : public PianoWorld, public ::testing::WithParamInterface<Screen> {
protected:
    OnEachScreen() {
        width = GetParam().width;
        height = GetParam().height;
        drawn = true;
    }

    // The screen rectangle (pixels, y down) of a sprite.
    static Engine::Rect OnScreen(const Engine::SpriteRenderer& sprite) {
        const Engine::Rect b = sprite.WorldBounds();
        // World y points up and pixel y down, so the corners swap order vertically; hence min for
        // the origin and abs for the size. With PianoWorld's fallback mapping of 108 pixels per
        // unit, world y 0 to 1 becomes 540 and 432: top 432, height 108.
        const Engine::Vec2 a = ToScreen({b.x, b.y, 0});
        const Engine::Vec2 c = ToScreen({b.x + b.w, b.y + b.h, 0});
        return {std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y)};
    }
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
        // The comparisons are strict, so rectangles that only share an edge do not overlap: one
        // ending at x = 10 and one starting at x = 10 pass.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    // The corner buttons that are on screen now.
    std::vector<std::pair<std::string, Engine::Rect>> Corners() {
        std::vector<std::pair<std::string, Engine::Rect>> rects;
        for (Engine::GameObject* o : world->Objects()) {
            const std::string& name = o->Name();
            if (!o->ActiveInHierarchy()) continue;
            // Exact names for the fixed buttons, but any name containing "Hint" counts as well.
            if (name != "ReturnButton" && name != "SettingsButton" && name != "SkipButton" &&
                name != "ProgressSubMenu" && name.find("Hint") == std::string::npos)
                continue;
            if (auto* rt = o->GetComponent<Engine::RectTransform>())
                rects.emplace_back(name, rt->ScreenRect());
        }
        return rects;
    }
    // Every sprite under `root` (the object and its children) is on screen and clear of the corners.
    void ExpectClear(Engine::GameObject& root, const std::string& what) {
        const auto corners = Corners();
        std::vector<std::string> names;
        for (const auto& corner : corners)
            names.push_back(corner.first);
        // Without these three the overlap checks below would pass for want of anything to overlap.
        // The skip button is not demanded, as it is not always shown. ASSERT_NE leaves only this
        // method; the calling test goes on.
        for (const char* needed : {"ReturnButton", "SettingsButton", "ProgressSubMenu"})
            ASSERT_NE(std::find(names.begin(), names.end(), needed), names.end())
                << needed << " not on screen";
        for (Engine::GameObject* o : world->Objects()) {
            bool under = false;
            // Climbs from the object itself towards the top of the hierarchy and stops once root
            // is met, so root's own sprite is checked along with its descendants'.
            for (const Engine::Transform* t = &o->GetTransform(); t && !under; t = t->Parent())
                under = &t->Owner() == &root;
            auto* sprite = o->GetComponent<Engine::SpriteRenderer>();
            if (!under || !sprite || !o->ActiveInHierarchy()) continue;
            const Engine::Rect r = OnScreen(*sprite);
            // The limits are inclusive: a sprite ending exactly at the screen's width or height
            // still counts as wholly visible.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= width && r.y + r.h <= height)
                << what << " (" << o->Name() << ") clipped at " << width << "x" << height;
            for (const auto& [name, corner] : corners)
                EXPECT_FALSE(Overlap(r, corner))
                    << what << " (" << o->Name() << ") under " << name << " at " << width << "x" << height;
        }
    }
};

TEST_P(OnEachScreen, TheShellsAndTheSignAreWhollyOnScreenAndClearOfTheCornerButtons) {
    OpenGame("PlayPianoFree");
    for (const auto& shell : Piano()->Shells())
        ExpectClear(shell->GetGameObject(), "free play's " + shell->Note);
    // A second scene in the same world: the shells must be fetched again through Piano(), since
    // those of free play belong to the scene just left.
    OpenGame("PlayPianoMelody1");
    // The skip button is there during the tune, the sign during the child's turn.
    Run(2 * kFps);
    for (const auto& shell : Piano()->Shells())
        ExpectClear(shell->GetGameObject(), "the melody's " + shell->Note);
    ASSERT_TRUE(TapSkip());
    // No further frame is run here, so the sign has to be active by the time the tap helper
    // returns.
    Engine::GameObject* sign = world->Find("YourTurn");
    ASSERT_TRUE(sign && sign->ActiveInHierarchy());
    ExpectClear(*sign, "the sign");
}

// The ratios are 4:3, 16:10, 16:9 and 64:27, the last sold as 21:9.
INSTANTIATE_TEST_SUITE_P(Piano, OnEachScreen,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 800}, Screen{1920, 1080},
                                           Screen{2560, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& screen) {
                             // gtest accepts only letters, digits and underscores in a parameter
                             // name, so the sizes are joined by an "x", as in 1024x768.
                             return std::to_string(screen.param.width) + "x" +
                                    std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace PianoTest

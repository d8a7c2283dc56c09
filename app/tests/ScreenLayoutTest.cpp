// Every scene, as the game opens it, on screens from 4:3 to 21:9 (the size given as --size): every widget
// and every piece a child touches lies inside the window and under no widget, and a game's play area keeps
// clear of the buttons in the corners. The scenes are found by listing the scene folder, so a new one is
// covered as soon as it lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "app/Options.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverPoints.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIText.h"
#include "game/GameRegistration.h"
#include "game/data/DataController.h"
#include "game/shell/Background.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/UIController.h"
#include "tests/support/TempDir.h"

using namespace Mossaria;
using Json = nlohmann::json;

namespace Mossaria {
void PrintTo(const ScreenSize& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}
}  // namespace Mossaria

namespace {

// The loading scene opens every run and is gone before anything can be touched.
const std::set<std::string> kNotLaidOut = {"Loading"};
// The corner buttons the play area keeps clear of.
const char* const kCornerButtons[] = {"ReturnButton", "HomeButton", "NextButton", "SettingsButton"};
// Half a pixel of rounding either way.
constexpr float kSlack = 0.5f;

std::vector<std::string> SceneFiles() {
    std::vector<std::string> out;
    for (const auto& f : std::filesystem::directory_iterator(Engine::AssetPaths::AssetsDir() / "scenes"))
        if (f.path().extension() == ".json" && !kNotLaidOut.count(f.path().stem().string()))
            out.push_back(f.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

bool Inside(const Engine::Rect& r, const Engine::Rect& window) {
    return r.x >= window.x - kSlack && r.y >= window.y - kSlack && r.Right() <= window.Right() + kSlack &&
           r.Bottom() <= window.Bottom() + kSlack;
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.Right() - kSlack && b.x < a.Right() - kSlack && a.y < b.Bottom() - kSlack &&
           b.y < a.Bottom() - kSlack;
}

std::string Describe(const Engine::Rect& r) {
    std::ostringstream s;
    s << "[" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << "]";
    return s.str();
}

bool IsAncestor(const Engine::GameObject& a, const Engine::GameObject& b) {
    for (const Engine::Transform* t = b.GetTransform().Parent(); t; t = t->Parent())
        if (&t->Owner() == &a) return true;
    return false;
}

struct Widget {
    std::string name;
    Engine::GameObject* object;
    Engine::Rect rect;
};

class ScreenLayout : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        options.headless = true;
        options.size = GetParam();
        options.profileDir = profile.String();
        world.MakeCurrent();
        context.world = &world;
        ASSERT_TRUE(InstallEngine(context, options));
        installed = true;
        Quillfin::RegisterGame(world);
        driver = std::make_unique<Driver>(context);
        ASSERT_TRUE(world.LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(Until("MainMenu", 30));
    }
    void TearDown() override {
        if (!installed) return;
        world.NotifyQuit();
        ShutdownEngine(context, options);
    }

    bool Until(const std::string& scene, double seconds) {
        const Json answer =
            driver->HandleLine(Json{{"do", "until"}, {"scene", scene}, {"timeout", seconds}}.dump());
        return answer.value("ok", false);
    }

    // Opens the scene the way the game does: a game through its loader (curtain, game bar), any other
    // screen by its name; then lets its appear animations end.
    void Open(const std::string& scene) {
        const auto& games = Quillfin::Data::DataController::Instance()->Games();
        std::string game = scene == "PlayPianoMelody" ? "PlayPianoMelody1" : scene;
        if (games.Contains(game))
            Quillfin::Utils::GamesHelper::LoadGame(game);
        else
            Quillfin::UI::UIController::Instance()->LoadScene(scene, false);
        ASSERT_TRUE(Until(scene, 5)) << "the scene did not open";
        world.RunFrames(60);
    }

    Engine::Rect Window() const {
        return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }

    std::vector<Widget> Widgets() {
        std::vector<Widget> out;
        for (Engine::Selectable* s : world.FindObjectsOfType<Engine::Selectable>())
            if (auto* rt = s->GetGameObject().GetComponent<Engine::RectTransform>(); rt && s->Enabled())
                out.push_back({s->GetGameObject().Name(), &s->GetGameObject(), rt->ScreenRect()});
        return out;
    }

    // Every widget inside the window, and none on another (a widget inside another is part of it).
    void CheckWidgets(const std::string& when) {
        const auto widgets = Widgets();
        for (const Widget& w : widgets) {
            EXPECT_TRUE(Inside(w.rect, Window())) << when << ": " << w.name << " " << Describe(w.rect);
            for (const Widget& v : widgets)
                if (&w < &v && !IsAncestor(*w.object, *v.object) && !IsAncestor(*v.object, *w.object)) {
                    EXPECT_FALSE(Overlap(w.rect, v.rect)) << when << ": " << w.name << " " << Describe(w.rect)
                                                          << " and " << v.name << " " << Describe(v.rect);
                }
        }
    }

    // The pieces and goals of a game (what a finger touches: a collider with a picture, its own or its
    // children's) inside the window and under no widget; the play area the camera keeps whole clear of the
    // corner buttons. What moves by itself (a bubble rising from below) comes and goes by design: only what
    // stays put is judged, once the camera is at rest (an opening may dive from the surface).
    void CheckGame() {
        Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) return;
        const Engine::Vec3 at = camera->GetTransform().Position();
        if (at.x != 0 || at.y != 0) return;
        std::vector<std::pair<std::uint64_t, Engine::Vec3>> still;
        for (Engine::Collider2D* c : world.FindObjectsOfType<Engine::Collider2D>()) {
            Engine::GameObject& o = c->GetGameObject();
            auto* sprite = o.GetComponentInChildren<Engine::SpriteRenderer>();
            if (c->Enabled() && sprite && sprite->Enabled() && !o.GetComponent<Engine::RectTransform>())
                still.emplace_back(o.Id(), o.GetTransform().Position());
        }
        world.RunFrames(10);
        const auto widgets = Widgets();
        for (const auto& [id, before] : still) {
            Engine::GameObject* o = world.FindById(id);
            if (!o || !o->ActiveInHierarchy()) continue;
            const Engine::Vec3 now = o->GetTransform().Position();
            if (std::fabs(now.x - before.x) > 1e-3f || std::fabs(now.y - before.y) > 1e-3f) continue;
            const Engine::Rect bounds = o->GetComponentInChildren<Engine::SpriteRenderer>()->WorldBounds();
            const Engine::Vec2 a = WorldToScreen(world, {bounds.x, bounds.Bottom(), 0});
            const Engine::Vec2 b = WorldToScreen(world, {bounds.Right(), bounds.y, 0});
            const Engine::Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                                 std::fabs(b.y - a.y)};
            EXPECT_TRUE(Inside(r, Window())) << o->Name() << " " << Describe(r);
            for (const Widget& w : widgets)
                EXPECT_FALSE(Overlap(r, w.rect))
                    << o->Name() << " " << Describe(r) << " under " << w.name << " " << Describe(w.rect);
        }
        // The frame round the play area shows whole.
        for (Engine::GameObject* frame : world.FindObjectsWithTag("Frame"))
            if (auto* sprite = frame->GetComponent<Engine::SpriteRenderer>(); sprite && sprite->Enabled()) {
                const auto r = ScreenRectOf(world, *frame);
                if (r) {
                    EXPECT_TRUE(Inside(*r, Window())) << "the frame " << Describe(*r);
                }
            }
        const Json area = driver->HandleLine(
            Json{{"do", "get"}, {"object", camera->GetGameObject().Id()}, {"component", "PlayArea"}}.dump());
        if (!area.value("ok", false)) return;
        const Json& f = area["fields"];
        const Engine::Vec2 a =
            WorldToScreen(world, {f["_min"][0].get<float>(), f["_max"][1].get<float>(), 0});
        const Engine::Vec2 b =
            WorldToScreen(world, {f["_max"][0].get<float>(), f["_min"][1].get<float>(), 0});
        const Engine::Rect play{a.x, a.y, b.x - a.x, b.y - a.y};
        EXPECT_TRUE(Inside(play, Window())) << "the play area " << Describe(play);
        for (const Widget& w : widgets)
            for (const char* corner : kCornerButtons)
                if (w.name == corner) {
                    EXPECT_FALSE(Overlap(play, w.rect)) << "the play area " << Describe(play) << " under "
                                                        << w.name << " " << Describe(w.rect);
                }
    }

    // The sea behind the menus (the shell's long-lived backdrop) covers the whole window, never a band of
    // plain colour at its sides.
    void CheckBackdrop() {
        for (Quillfin::UI::Background* backdrop : world.FindObjectsOfType<Quillfin::UI::Background>()) {
            Engine::GameObject* o = &backdrop->GetGameObject();
            auto* sprite = o->GetComponent<Engine::SpriteRenderer>();
            if (!sprite || !sprite->Enabled()) continue;
            const auto r = ScreenRectOf(world, *o);
            ASSERT_TRUE(r);
            const Engine::Rect window = Window();
            EXPECT_TRUE(r->x <= kSlack && r->y <= kSlack && r->Right() >= window.w - kSlack &&
                        r->Bottom() >= window.h - kSlack)
                << "the backdrop " << Describe(*r);
        }
    }

    // The tiles of a menu (a button with a caption pill "Label" under it): one caption size per row.
    void CheckCaptionSizes() {
        std::map<int, std::pair<std::string, float>>
            rows;  // the tiles' top in pixels: the first tile, its size
        for (const Widget& w : Widgets())
            for (const Engine::Transform* child : w.object->GetTransform().Children()) {
                if (child->Owner().Name() != "Label") continue;
                auto* caption = child->Owner().GetComponentInChildren<Engine::UIText>();
                if (!caption) continue;
                const int top = static_cast<int>(std::lround(w.rect.y));
                const auto [row, added] = rows.try_emplace(top, w.name, caption->FontSize());
                if (!added) {
                    EXPECT_EQ(caption->FontSize(), row->second.second)
                        << w.name << "'s caption and " << row->second.first << "'s, in one row";
                }
            }
    }

    MossariaTest::TempDir profile{"mossaria-layout"};
    Options options;
    Engine::World world;
    EngineContext context;
    std::unique_ptr<Driver> driver;
    bool installed = false;
};

TEST_P(ScreenLayout, EveryScreenIsWholeAndNothingAChildNeedsIsCovered) {
    EXPECT_EQ(world.GetSystem<Engine::RenderSystem>()->ScreenWidth(), GetParam().width);
    const auto scenes = SceneFiles();
    ASSERT_GT(scenes.size(), 10u);
    // Where the screens' back buttons are, and the main menu's quit button.
    std::vector<std::pair<std::string, Engine::Rect>> backs;
    std::optional<Engine::Rect> quit;
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        Open(scene);
        if (HasFatalFailure()) return;
        CheckWidgets("opened");
        CheckCaptionSizes();
        // A game draws its own sea over the shell's, for the camera it widens.
        if (!world.FindWithTag("GameController")) CheckBackdrop();
        for (const Widget& w : Widgets()) {
            if (w.name == "BackButton" || w.name == "ReturnButton") backs.emplace_back(scene, w.rect);
            if (w.name == "QuitButton") quit = w.rect;
        }
        if (world.FindWithTag("GameController") && world.Find("ProgressButton")) {
            CheckGame();
            // The level panel opens from its crown, over the corner.
            const Json tap = driver->HandleLine(R"({"do":"click","name":"ProgressButton"})");
            EXPECT_TRUE(tap.value("ok", false)) << tap.dump();
            world.RunFrames(20);
            if (Engine::GameObject* panel = world.Find("ProgressPanel")) {
                const Engine::Rect r = panel->GetComponent<Engine::RectTransform>()->ScreenRect();
                EXPECT_TRUE(Inside(r, Window())) << "ProgressPanel " << Describe(r);
            }
            CheckWidgets("with its level panel");
        }
    }
    // A second tap on back, from a menu, must not ask to quit the game.
    ASSERT_TRUE(quit) << "the main menu has no quit button";
    for (const auto& [scene, back] : backs)
        EXPECT_FALSE(Overlap(*quit, back)) << "the quit button " << Describe(*quit) << " where " << scene
                                           << " has its back button " << Describe(back);
}

std::string Name(const ::testing::TestParamInfo<ScreenSize>& p) {
    return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
}

// Under the quit question, the main menu is only a shade: where a caption is, the veil looks as it does
// beside it (within a few levels), so that no label reads through.
TEST_P(ScreenLayout, NoLabelOfTheMenuShowsThroughAQuestion) {
    ASSERT_EQ(driver->HandleLine(R"({"do":"click","name":"QuitButton"})").value("ok", false), true);
    world.RunFrames(30);
    ASSERT_NE(world.Find("QuitQuestion"), nullptr);
    const Engine::Rect box = world.Find("QuitBox")->GetComponent<Engine::RectTransform>()->ScreenRect();
    const Engine::Image screen = world.GetSystem<Engine::RenderSystem>()->ReadScreen();
    ASSERT_FALSE(screen.Empty());
    int compared = 0;
    const float scale = static_cast<float>(GetParam().height) / 1080;
    // The first and last tiles of the top row: their caption pills, 6 to 82 reference pixels under the tile.
    for (const char* tile : {"ShapesMenu", "PuzzlesMenu"}) {
        Engine::GameObject* o = world.Find(tile);
        ASSERT_NE(o, nullptr) << tile;
        const Engine::Rect r = o->GetComponent<Engine::RectTransform>()->ScreenRect();
        // A point of the caption's pill and one just below it, both outside the question's box.
        const Engine::Vec2 on{r.x + r.w * 0.2f, r.Bottom() + 44 * scale},
            beside{on.x, r.Bottom() + 96 * scale};
        if (box.Contains(on) || box.Contains(beside)) continue;
        const Engine::Color a = screen.At(static_cast<int>(on.x), static_cast<int>(on.y));
        const Engine::Color b = screen.At(static_cast<int>(beside.x), static_cast<int>(beside.y));
        const float diff = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
        EXPECT_LT(diff * 255, 7) << tile;
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

// 4:3, 16:10, 16:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 800},
                                           ScreenSize{1920, 1080}, ScreenSize{2560, 1080}),
                         Name);

}  // namespace

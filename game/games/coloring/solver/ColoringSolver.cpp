/*
 * Plays the colouring games through a robot's touches and reports the outcome as text, where an
 * empty string means success. In the colour-the-same-way games one solver picks each swatch and
 * touches the blank areas whose model has its colour. On the colouring pages the other scribbles
 * over the areas with the usable colours in turn, takes a photo with the camera button and checks
 * one pixel of the saved PNG at each area's centre. Both rely on AreaCentre for a point where no
 * other area lies on top.
 */
#include "game/games/coloring/solver/ColoringSolver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/Robot.h"
#include "app/autoplay/Solver.h"
#include "app/autoplay/SolverRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Gallery.h"
#include "engine/render/Camera.h"
#include "engine/render/PngReader.h"
#include "engine/ui/UIImage.h"
#include "game/games/coloring/ColorTheSameWayController.h"
#include "game/games/coloring/ColorToChoose.h"
#include "game/games/coloring/ColoringColor.h"
#include "game/games/coloring/ColoringController.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/TakePictureManager.h"

namespace Mossaria {

namespace {

namespace Page = Quillfin::Games::Coloring::Coloring;
namespace Same = Quillfin::Games::Coloring::ColorTheSameWay;
using Quillfin::Utils::ObjectsHelper;

constexpr int kPhotoSide = 1080;

// Collects the .png files below the folder at any depth. A missing folder gives an empty set, and
// a step of the walk that fails sets ec and ends it with what was found so far.
std::set<std::filesystem::path> Pictures(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> out;
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) return out;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".png") out.insert(it->path());
    return out;
}

// Shortest distance from p to the sides of the closed polygon; the % joins the last point to the
// first. It carries no sign, so a point outside scores like one inside and the caller must tell
// them apart. An empty outline gives 1e9.
double DistanceToOutline(const std::vector<Engine::Vec2>& outline, Engine::Vec2 p) {
    double best = 1e9;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Engine::Vec2 ab = b - a, ap = p - a;
        const float len2 = ab.x * ab.x + ab.y * ab.y;
        // t is the projection of p on the side, clamped to its ends. For a = (0,0), b = (4,0), p =
        // (5,3), 20 / 16 = 1.25 becomes 1, so the nearest point is (4,0) and the distance
        // sqrt(10). The len2 test keeps a side of zero length from dividing by zero.
        const float t =
            len2 > 0 ? std::fmax(0.0f, std::fmin(1.0f, (ap.x * ab.x + ap.y * ab.y) / len2)) : 0.0f;
        const Engine::Vec2 d = p - (a + ab * t);
        best = std::fmin(best, std::sqrt(d.x * d.x + d.y * d.y));
    }
    return best;
}

// The point of the area farthest inside its outline where no other area lies on top: its centre as the
// photo shows it.
bool AreaCentre(const Engine::GameObject& area, Engine::Vec2& centre) {
    const auto* polygon = area.GetComponent<Engine::PolygonCollider2D>();
    Engine::PhysicsSystem* physics = Engine::PhysicsSystem::Current();
    if (!polygon || !physics) return false;
    const Engine::Vec3 at = area.GetTransform().Position();
    std::vector<Engine::Vec2> outline;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Engine::Vec2 p : polygon->Points()) {
        // Only the collider's offset and the object's position are applied, so the outline fits an
        // area that is neither rotated nor scaled.
        outline.push_back({p.x + polygon->Offset().x + at.x, p.y + polygon->Offset().y + at.y});
        x0 = std::fmin(x0, outline.back().x), x1 = std::fmax(x1, outline.back().x);
        y0 = std::fmin(y0, outline.back().y), y1 = std::fmax(y1, outline.back().y);
    }
    // On top there and a line's width around, so that no other area's outline passes through it.
    auto mine = [&](float x, float y) {
        // The spot and four points 0.12 units away must all find this area on top; one probe that
        // finds another area, or none, rules the spot out.
        for (const Engine::Vec2 d : {Engine::Vec2{0, 0}, {0.12f, 0}, {-0.12f, 0}, {0, 0.12f}, {0, -0.12f}}) {
            Engine::Collider2D* top = physics->OverlapPoint({x + d.x, y + d.y});
            if (!top || &top->GetGameObject() != &area) return false;
        }
        return true;
    };
    double best = -1;
    // Tries a grid of 0.05 units over the bounding box: a 2 by 1 area gives about 41 by 21 points.
    // Of equal distances the first found wins, from low y upwards.
    for (float y = y0; y <= y1; y += 0.05f)
        for (float x = x0; x <= x1; x += 0.05f) {
            if (!mine(x, y)) continue;
            const double d = DistanceToOutline(outline, {x, y});
            if (d > best) best = d, centre = {x, y};
        }
    // best is still -1 when no grid point was free, and centre is then left untouched.
    return best > 0;
}

class ColorTheSameWaySolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string&) override {
        // CanColor is false on the blank areas until the opening wait ends, so a single one that
        // can be coloured shows that the game takes touches.
        auto open = [] {
            auto* game = ObjectsHelper::GetGameController<Same::ColorTheSameWayController>();
            if (!game) return false;
            for (const auto& r : game->PartsToColor())
                if (r && r->CanColor) return true;
            return false;
        };
        if (!robot.WaitUntil(open, 10)) return "the blank picture never took touches";
        auto* game = ObjectsHelper::GetGameController<Same::ColorTheSameWayController>();
        Same::ColorsManager* palette = game->Palette();
        if (!palette) return "no palette";
        // Going by swatch rather than by area lets one pick serve all blank areas of that colour;
        // those already done are skipped through CanColor.
        for (Same::ColorTheSameWayColor* swatch : palette->Colors()) {
            if (!robot.Click(swatch->GetGameObject().Id())) return "a swatch took no touch";
            robot.Wait(0.2);
            // The areas whose model shows the swatch's colour, as a child compares them.
            for (const auto& r : game->PartsToColor()) {
                Same::PartToColor* part = r.Get();
                if (!part || !part->CanColor) continue;
                // A blank area and its model share a tag, which is how the pair is found. An area
                // without a model is passed over here and caught by the last check.
                Engine::GameObject* model = ObjectsHelper::FindWithSameTag(&part->GetGameObject());
                const auto* sprites = model ? model->GetComponent<Same::SpritesToColor>() : nullptr;
                if (!sprites || !Same::SameColor(sprites->GetColor(), swatch->GetColor())) continue;
                // Inside the outline: the middle of a C or a J is not the letter.
                Engine::Vec2 at;
                if (!AreaCentre(part->GetGameObject(), at))
                    return "no place to touch " + part->GetGameObject().Name();
                if (!robot.TapWorld({at.x, at.y, 0})) return "an area took no touch";
                robot.Wait(0.3);
            }
        }
        // A touch the game judged wrong leaves CanColor set, so this catches it although the tap
        // itself succeeded.
        for (const auto& r : game->PartsToColor())
            if (r && r->CanColor) return "an area is left blank: " + r->GetGameObject().Name();
        return {};
    }
};

class ColoringPageSolver : public Solver {
public:
    bool Endless() const override { return true; }
    std::string Verb() const override { return "painted"; }
    std::string Played() const override { return _played; }

    std::string Play(Robot& robot, const std::string&) override {
        auto ready = [] {
            auto* page = ObjectsHelper::GetGameController<Page::ColoringController>();
            return page && page->Ready();
        };
        if (!robot.WaitUntil(ready, 20)) return "the page never got ready";
        // Taken after the wait, so the reported seconds leave out the loading.
        const double started = robot.Time();
        auto* page = ObjectsHelper::GetGameController<Page::ColoringController>();
        struct Choice {
            std::uint64_t id;
            bool widget;
            Engine::Color color;
        };
        std::vector<Choice> palette;
        auto usable = [](Engine::Color c) {
            // White needs all three channels above 0.95, black a sum below 0.6: (0.2, 0.2, 0.1) is
            // dropped as black, while pure blue, with a sum of 1, stays.
            const bool white = c.r > 0.95f && c.g > 0.95f && c.b > 0.95f, black = c.r + c.g + c.b < 0.6f;
            return !white && !black;
        };
        for (Page::ColorToChoose* swatch : robot.World().FindObjectsOfType<Page::ColorToChoose>())
            if (usable(swatch->GetColor()))
                palette.push_back({swatch->GetGameObject().Id(), false, swatch->GetColor()});
        for (Page::ColoringColor* toggle : robot.World().FindObjectsOfType<Page::ColoringColor>())
            if (const auto* image = toggle->GetComponent<Engine::UIImage>();
                image && usable(image->GetColor()))
                palette.push_back({toggle->GetGameObject().Id(), true, image->GetColor()});
        if (palette.empty()) return "no colour to pick";

        std::vector<std::pair<Engine::GameObject*, Engine::Color>> painted;
        size_t next = 0;
        for (const auto& r : page->PaintManagerObjects()) {
            Engine::GameObject* area = r.Get();
            if (!area) continue;
            // Colours go round in turn: with three of them, five areas get 0, 1, 2, 0, 1. A
            // missing area uses up no turn.
            const Choice& c = palette[next++ % palette.size()];
            const bool picked = c.widget ? robot.Click(c.id) : robot.Tap(*robot.World().FindById(c.id));
            if (!picked) return "the colour for " + area->Name() + " took no touch";
            robot.Wait(0.2);
            if (!robot.Scribble(*area, 0.95f, 60)) return area->Name() + " was not painted to 95 %";
            painted.emplace_back(area, c.color);
        }
        const double seconds = robot.Time() - started;

        std::string photo;
        if (std::string why = TakePhoto(robot, photo); !why.empty()) {
            // A photo that could not be saved leaves the painting as it was.
            for (const auto& [area, color] : painted)
                if (Robot::CoveredFraction(*area) < 0.95f)
                    return why + ", and " + area->Name() + " lost its paint";
            return why + ", the painting kept";
        }
        if (std::string why = CheckPhoto(robot, photo, painted); !why.empty()) return why;
        char text[64];
        std::snprintf(text, sizeof text, "in %.1f s, %zu areas, photo ", seconds, painted.size());
        _played = text + photo;
        return {};
    }

private:
    static std::string TakePhoto(Robot& robot, std::string& photo) {
        const Engine::Gallery* gallery = Engine::Gallery::Current();
        if (!gallery) return "no gallery for the photo";
        // Listed before the button is pressed, as the new photo is recognised just by its absence
        // from this set.
        const std::set<std::filesystem::path> old = Pictures(gallery->Folder());
        std::uint64_t button = 0;
        auto usable = [&] {
            for (const Robot::Json& w : robot.Widgets())
                if (w.value("name", "") == "TakePictureButton" && w.value("interactable", false)) {
                    button = w["id"].get<std::uint64_t>();
                    return true;
                }
            return false;
        };
        if (!robot.WaitUntil(usable, 5)) return "the camera button is not usable";
        if (!robot.Click(button)) return "the camera button took no touch";
        auto* manager = robot.World().FindObjectOfType<Quillfin::UI::TakePicture::TakePictureManager>(true);
        robot.Wait(0.5);
        // The outcome of this wait is ignored, since the folder decides whether a photo came.
        // Without a manager the condition cannot hold and the wait runs to its limit.
        robot.WaitUntil([&] { return manager && manager->PhotosInProgress() == 0; }, 20);
        robot.Wait(1);
        for (const auto& p : Pictures(gallery->Folder()))
            if (!old.count(p)) photo = p.string();
        const Engine::GameObject* popUp = robot.World().Find("PopUp");
        const Engine::GameObject* picture = robot.World().Find("Picture");
        const auto* image = picture ? picture->GetComponent<Engine::UIImage>() : nullptr;
        // Read before the wait below, whose click closes the pop-up.
        const bool errorShown =
            popUp && popUp->ActiveInHierarchy() && image && image->Sprite().name == "ui/popup_error";
        // The pop-up that said so closes with its button, so that the way back is free.
        robot.WaitUntil(
            [&] {
                // A click returns false so that the widgets are looked at again; the wait ends
                // once no usable button is left, or at the first look when no pop-up came.
                for (const Robot::Json& w : robot.Widgets())
                    if (w.value("name", "") == "PopUpOkButton" && w.value("interactable", false)) {
                        robot.Click(w["id"].get<std::uint64_t>());
                        robot.Wait(0.5);
                        return false;
                    }
                return true;
            },
            10);
        if (photo.empty() && errorShown) return "the photo was not saved: the error pop-up showed";
        return photo.empty() ? "no new picture in the album" : std::string();
    }

    static std::string CheckPhoto(Robot& robot, const std::string& path,
                                  const std::vector<std::pair<Engine::GameObject*, Engine::Color>>& painted) {
        bool alpha = true;
        const Engine::Image image = Engine::ReadPngFile(path, &alpha);
        if (image.width != kPhotoSide || image.height != kPhotoSide || alpha)
            return "the photo is not a 1080 x 1080 RGB picture: " + path;
        auto* manager = robot.World().FindObjectOfType<Quillfin::UI::TakePicture::TakePictureManager>(true);
        const auto* camera = manager ? manager->GetComponent<Engine::Camera>() : nullptr;
        if (!camera) return "no photo camera";
        const Engine::Vec3 c = camera->GetTransform().Position();
        const float half = camera->OrthographicSize();
        for (const auto& [area, color] : painted) {
            Engine::Vec2 at;
            if (!AreaCentre(*area, at)) return "no centre for " + area->Name();
            // Maps world units to pixels over a square view 2 * half wide, with y turned round
            // because image rows run downwards. With the camera at (0,0) and half = 5, the point
            // (2.5, 2.5) gives px = 7.5 / 10 * 1080 = 810 and py = 2.5 / 10 * 1080 = 270.
            const int px = static_cast<int>((at.x - c.x + half) / (2 * half) * kPhotoSide);
            const int py = static_cast<int>((c.y + half - at.y) / (2 * half) * kPhotoSide);
            const Engine::Color got = image.At(px, py);
            // The three channel differences are added up: 0.03 off in each makes 0.09 and passes,
            // 0.04 in each makes 0.12 and fails.
            const float d =
                std::fabs(got.r - color.r) + std::fabs(got.g - color.g) + std::fabs(got.b - color.b);
            if (d > 0.1f) {
                char text[160];
                std::snprintf(text, sizeof text,
                              "%s shows (%.2f %.2f %.2f) at its centre in the photo, not (%.2f %.2f %.2f)",
                              area->Name().c_str(), got.r, got.g, got.b, color.r, color.g, color.b);
                return text;
            }
        }
        return {};
    }

    // Filled in at the end of a run whose photo passed the check, for Played() to report.
    std::string _played;
};

}  // namespace

// The factories build a new solver on each call, so no _played text carries over from one to the
// next.
void RegisterColoringSolvers(SolverRegistry& registry) {
    for (const char* id :
         {"ColorFishes", "ColorSeahorses", "ColorGlimmo", "Color123", "ColorABC", "ColorIJK", "ColorRST"})
        registry.Add(id, [] { return std::make_unique<ColorTheSameWaySolver>(); });
    for (const char* id : {"ColoringGlimmo", "ColoringSun", "ColoringSea", "ColoringBoat", "ColoringTurtles",
                           "ColoringNarwhals", "ColoringPuffaldo", "ColoringMermaid"})
        registry.Add(id, [] { return std::make_unique<ColoringPageSolver>(); });
}

}  // namespace Mossaria

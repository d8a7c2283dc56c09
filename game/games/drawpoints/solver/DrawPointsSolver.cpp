/*
 * Plays a connect-the-dots game by touch alone: it waits for a drawing with a current dot, strokes
 * through the positions of its chain, waits for the drawing to move on, and repeats until the
 * scene's controller has reached its end. On the pumpkin it then closes the panels, takes two
 * photos and compares the gallery folder before and after. Play returns an empty string on success
 * and otherwise a short sentence saying where it got stuck. Drawings are replaced between chains,
 * so the current one is looked up again on each turn.
 */
#include "game/games/drawpoints/solver/DrawPointsSolver.h"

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
#include "engine/platform/Gallery.h"
#include "game/games/drawpoints/DrawPointsController.h"
#include "game/games/drawpoints/DrawPointsMainController.h"
#include "game/games/drawpoints/DrawPointsPlayer.h"
#include "game/games/drawpoints/DrawSomethingController.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/TakePictureManager.h"

namespace Mossaria {

namespace {

namespace DP = Quillfin::Games::DrawPoints;

// World units a second: a child's unhurried finger.
constexpr float kStrokeSpeed = 6.0f;
constexpr double kTimeout = 60;

// Collects the .png files under the folder, subfolders included. A missing folder gives an empty
// set, and an error on opening or advancing the walk ends it with what was found so far.
std::set<std::filesystem::path> Pictures(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> out;
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) return out;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".png") out.insert(it->path());
    return out;
}

class DrawPointsSolver : public Solver {
public:
    std::string Play(Robot& robot, const std::string& gameId) override {
        for (;;) {
            // Asked before each chain, so a request to stop takes effect between two strokes.
            if (robot.Stopping()) return "stopped";
            if (Won()) break;
            DP::DrawPointsController* drawing = nullptr;
            // The blinking dot of the drawing on screen, once it is there.
            const bool ready = robot.WaitUntil(
                [&] {
                    // Set anew on each poll, so after the wait it is the drawing that passed the
                    // test. A win ends the wait too, since no further dot would come after the
                    // last chain.
                    drawing = Drawing();
                    return Won() || (drawing && drawing->CurrentPoint() && !drawing->Done());
                },
                kTimeout);
            if (!ready) return "no dot to start from";
            // The wait may have ended through a win, with no drawing at all, so this comes before
            // the pointer is used.
            if (Won()) break;
            // The positions are copied before the stroke, because the stroke itself changes the
            // current dot the chain is read from.
            std::vector<Engine::Vec3> points;
            for (DP::DrawPoint* dot : DP::DrawPointsController::Chain(drawing->CurrentPoint()))
                points.push_back(dot->GetTransform().Position());
            if (points.size() < 2) return "a chain of one dot";
            // The dots pop in before they take a finger.
            robot.Wait(0.5);
            // Read before the stroke: a finished chain moves it on, say from 0 to 1, and the wait
            // below looks for that difference.
            const int step = drawing->StepIndex();
            if (!robot.Stroke(points, kStrokeSpeed)) return "the stroke was refused";
            // A chain drawn moves the drawing on to its next chain (or its end).
            if (!robot.WaitUntil(
                    [&] { return !Drawing() || Drawing() != drawing || drawing->StepIndex() != step; }, 2))
                return "the chain was not taken";
        }
        if (gameId == "DrawAPumpkin") return TakePhotos(robot, gameId);
        return {};
    }

private:
    // The cast relies on the running scene's touch player being a DrawPointsPlayer.
    static DP::DrawPointsController* Drawing() {
        auto* player = DP::DrawPointsPlayer::Instance();
        return player ? static_cast<DP::DrawPointsPlayer*>(player)->Drawing() : nullptr;
    }
    // Tells the two kinds of game apart by the controller found in the scene. A fixed sequence is
    // won when its index equals the number of steps, 3 for three drawings; a picture made of parts
    // has its own flag. With neither controller, as in a menu, the answer is false.
    static bool Won() {
        using Quillfin::Utils::ObjectsHelper;
        if (auto* game = ObjectsHelper::GetGameController<DP::DrawPointsMainController>())
            return game->StepIndex() >= static_cast<int>(game->Steps().size());
        if (auto* game = ObjectsHelper::GetGameController<DP::DrawSomethingController>())
            return game->Ended();
        return false;
    }

    // The finished pumpkin: the congratulations closed, two photos in a row, two new pictures in the album.
    static std::string TakePhotos(Robot& robot, const std::string& gameId) {
        const std::string key = gameId + "-successes";
        // The picture's flag is set before the ending's waits and EndGame comes after them, so
        // this still reads the old count and the wait below can see it rise.
        const int before = robot.PrefInt(key, 0);
        if (!robot.WaitUntil([&] { return robot.PrefInt(key, 0) > before; }, kTimeout))
            return "the pumpkin was not counted as won";
        robot.Shot(gameId + "-whole");
        if (!CloseCongratulations(robot)) return "the congratulations did not go away";
        // The end-of-game panel that follows closes with its cross.
        robot.WaitUntil(
            [&] {
                // A cross that does not turn up in time is no failure: the result is not used, and
                // the wait for the camera button decides.
                for (const Robot::Json& w : robot.Widgets())
                    if (w.value("name", "") == "SettingsCloseButton" && w.value("interactable", false)) {
                        robot.Click(w["id"].get<std::uint64_t>());
                        return true;
                    }
                return false;
            },
            3);
        robot.Wait(1);
        const Engine::Gallery* gallery = Engine::Gallery::Current();
        if (!gallery) return "no gallery for the photos";
        // Noted before the first photo, so that pictures already in the album are not counted as
        // new.
        const std::set<std::filesystem::path> old = Pictures(gallery->Folder());
        std::uint64_t button = 0;
        if (!robot.WaitUntil(
                [&] {
                    for (const Robot::Json& w : robot.Widgets())
                        if (w.value("name", "") == "TakePictureButton" && w.value("interactable", false)) {
                            button = w["id"].get<std::uint64_t>();
                            return true;
                        }
                    return false;
                },
                5))
            return "the camera button is not usable";
        for (int photo = 0; photo < 2; ++photo) {
            // The closing panel may still cover it for a moment.
            if (!robot.WaitUntil([&] { return robot.Click(button); }, 5))
                return "the camera button took no touch";
            robot.Wait(0.3);
        }
        auto* manager = robot.World().FindObjectOfType<Quillfin::UI::TakePicture::TakePictureManager>(true);
        // Saving goes on after the touch, so the folder is read again once no photo is in
        // progress.
        robot.WaitUntil([&] { return manager && manager->PhotosInProgress() == 0; }, 20);
        robot.Wait(2);
        // Paths are compared, not contents: two photos saved under one name would count as one and
        // fail the test for two.
        std::set<std::filesystem::path> added;
        for (const auto& p : Pictures(gallery->Folder()))
            if (!old.count(p)) added.insert(p);
        // The pop-ups that said so close with their buttons, so that the way back is free.
        robot.WaitUntil(
            [&] {
                // Closes one pop-up a pass and answers false, so that the widgets are listed
                // afresh. Two pop-ups take two passes, and a third that finds none ends the wait.
                for (const Robot::Json& w : robot.Widgets())
                    if (w.value("name", "") == "PopUpOkButton" && w.value("interactable", false)) {
                        robot.Click(w["id"].get<std::uint64_t>());
                        robot.Wait(0.5);
                        return false;
                    }
                return true;
            },
            10);
        if (added.size() != 2)
            return "the album got " + std::to_string(added.size()) + " new pictures, not 2";
        return {};
    }

    // Waits for the panel to show, then touches a usable widget inside it, again if need be, until
    // the panel is gone. False means that it never showed or would not close.
    static bool CloseCongratulations(Robot& robot) {
        Engine::GameObject* panel = robot.World().Find("CongratsPanel");
        if (!panel || !robot.WaitUntil([&] { return panel->ActiveInHierarchy(); }, 5)) return false;
        // From here the panel is known by its id and looked up on each pass, so it may be
        // destroyed while closing; destroyed and hidden both count as closed.
        const std::uint64_t id = panel->Id();
        return robot.WaitUntil(
            [&] {
                Engine::GameObject* p = robot.World().FindById(id);
                if (!p || !p->ActiveInHierarchy()) return true;
                robot.Wait(0.25);
                for (const Robot::Json& w : robot.Widgets()) {
                    if (!w.value("interactable", false)) continue;
                    Engine::GameObject* o = robot.World().FindById(w["id"].get<std::uint64_t>());
                    // Climbs from the widget through its parents to see whether it sits inside the
                    // panel; widgets elsewhere on the screen are left alone.
                    for (Engine::Transform* t = o ? &o->GetTransform() : nullptr; t; t = t->Parent())
                        if (&t->Owner() == p) {
                            robot.Click(o->Id());
                            // The touch alone proves nothing: the next pass looks whether the
                            // panel has really gone.
                            return false;
                        }
                }
                return false;
            },
            15);
    }
};

}  // namespace

// One class serves all twelve ids, because it finds out at run time which controller the scene
// has; the id matters just for the photos. The registry gets a factory, so each solver made is a
// new one.
void RegisterDrawPointsSolvers(SolverRegistry& registry) {
    for (const char* game :
         {"DrawShapes1", "DrawShapes2", "DrawShapes3", "DrawShapes4", "Draw01234", "Draw56789", "DrawABCDE",
          "DrawFGHIJ", "DrawKLMNO", "DrawPQRST", "DrawUVWXYZ", "DrawAPumpkin"})
        registry.Add(game, [] { return std::make_unique<DrawPointsSolver>(); });
}

}  // namespace Mossaria

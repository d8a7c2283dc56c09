#include "app/autoplay/Autoplay.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include <iostream>
#include "app/EngineSetup.h"
#include "app/GameLoop.h"
#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "app/driver/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/data/DataController.h"
#include "game/data/GameCatalogue.h"
#include "game/data/MenuHelper.h"
#include "game/shell/GamesHelper.h"

namespace Mossaria {

using Json = nlohmann::json;

namespace {

constexpr const char* kMainMenu = "MainMenu";

// The menu whose list of type `type` holds `entry`, or empty.
std::string MenuListing(const std::string& entry, Quillfin::Data::MenuDataType type) {
    for (const auto& [menu, lists] : Quillfin::Data::MenuHelper::Menus())
        for (const Quillfin::Data::MenuData& data : lists)
            if (data.Type() == type)
                for (const std::string& item : data.List())
                    if (item == entry) return menu;
    return {};
}

std::string Trim(std::string s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool IsAncestorOrSelf(const Engine::GameObject& ancestor, const Engine::GameObject* o) {
    for (const Engine::Transform* t = o ? &o->GetTransform() : nullptr; t; t = t->Parent())
        if (&t->Owner() == &ancestor) return true;
    return false;
}

}  // namespace

Autoplay::Autoplay(Robot& robot, const SolverRegistry& solvers) : _robot(robot), _solvers(solvers) {}

std::vector<std::string> Autoplay::GamesFor(const std::string& list, std::string& error) const {
    const Quillfin::Data::GameCatalogue catalogue = Quillfin::Data::GameCatalogue::Build();
    std::vector<std::string> games;
    if (list == "all" || list == "solved") {
        for (const Quillfin::Data::GameEntry& e : catalogue)
            if (list == "all" || _solvers.Has(e.Id)) games.push_back(e.Id);
        return games;
    }
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string id = Trim(list.substr(start, comma - start));
        start = comma + 1;
        if (id.empty()) continue;
        if (!catalogue.Contains(id)) {
            error = "no game with id \"" + id + "\"";
            return {};
        }
        games.push_back(id);
    }
    if (games.empty()) error = "no game ids given";
    return games;
}

std::vector<std::string> Autoplay::MenuPath(const std::string& gameId) {
    std::vector<std::string> path;
    std::string menu = MenuListing(gameId, Quillfin::Data::MenuDataType::Game);
    // Up the tree to a menu no other lists; a loop in the data stops at the tree's size.
    while (!menu.empty() && path.size() <= Quillfin::Data::MenuHelper::Menus().size()) {
        path.insert(path.begin(), menu);
        menu = MenuListing(menu, Quillfin::Data::MenuDataType::Menu);
    }
    return path;
}

int Autoplay::Run(const std::vector<std::string>& games, std::ostream& out) {
    int failures = 0;
    for (const std::string& game : games) {
        if (_robot.Stopping()) {
            out << game << " not won: stopped" << std::endl;
            ++failures;
            continue;
        }
        const std::string line = PlayOne(game);
        out << line << std::endl;
        if (line.find(" won in ") == std::string::npos && line.find(" played ") == std::string::npos &&
            !_lastPlayed)
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

std::string Autoplay::PlayOne(const std::string& gameId) {
    _lastPlayed = false;
    std::string reason;
    if (!GoToMainMenu(reason)) return gameId + " not won: " + reason;
    const std::string successesKey = gameId + std::string(Quillfin::Data::DataController::SuccessesSuffix);
    const int before = _robot.PrefInt(successesKey, 0);
    if (!OpenGame(gameId, reason)) return gameId + " not won: " + reason;
    const double started = _sceneShownAt;  // the game's time counts from its screen's first frame
    std::unique_ptr<Solver> solver = _solvers.Make(gameId);
    std::string line;
    if (!solver) {
        line = gameId + " not won: no solver for " + gameId;
    } else if (std::string gaveUp = PlayWith(*solver, gameId); !gaveUp.empty()) {
        line = gameId + " not won: " + gaveUp;
    } else if (solver->Endless()) {
        // Nothing to win; a success counted anyway would be a fault.
        const int after = _robot.PrefInt(successesKey, before);
        const std::string successes =
            ", successes " + std::to_string(before) + " -> " + std::to_string(after);
        line = solver->Verb() == "played" ? gameId + " played " + solver->Played() + successes
                                          : gameId + " " + solver->Verb() + " " + solver->Played();
        if (after != before)
            line = gameId + " not won: a game with no win counted a success (" + line + successes + ")";
        else
            _lastPlayed = true;
    } else {
        // The win shows as one more success in the stored progress, as a parent would see it.
        int after = before;
        const bool won = _robot.WaitUntil(
            [&] { return (after = _robot.PrefInt(successesKey, before)) > before; }, kStepTimeout);
        if (!won) {
            line = gameId + " not won: the last move did not win (successes stayed " +
                   std::to_string(before) + ")";
        } else {
            const double seconds = _robot.Time() - started;
            _robot.Shot(gameId + "-won");
            DismissCongratulations();
            char text[64];
            std::snprintf(text, sizeof text, " won in %.1f s, successes %d -> %d", seconds, before, after);
            line = gameId + text;
        }
    }
    // Back home for the next game; a robot stuck in a game says so, but this game's line stands.
    if (!GoToMainMenu(reason)) std::fprintf(stderr, "robot: after %s: %s\n", gameId.c_str(), reason.c_str());
    return line;
}

std::string Autoplay::PlayWith(Solver& solver, const std::string& gameId) {
    std::string gaveUp = solver.Play(_robot, gameId);
    // A finger a solver left on the screen would hold the next screen's buttons down.
    if (_robot.IsDown(0) || _robot.IsDown(1) || _robot.IsDown(2)) {
        std::fprintf(stderr, "robot: %s's solver left a finger down; lifting it\n", gameId.c_str());
        _robot.ReleaseAll();
    }
    return gaveUp;
}

bool Autoplay::WaitForScene(const std::string& scene, std::string& reason) {
    if (_robot.WaitUntil([&] { return _robot.Scene() == scene; }, kStepTimeout)) {
        _sceneShownAt = _robot.Time();
        Settle();
        return true;
    }
    reason = "scene " + scene + " did not come (still in " + _robot.Scene() + ")";
    return false;
}

void Autoplay::Settle() {
    // A new screen's entrance (curtain, appearing buttons) plays before a child would touch it.
    _robot.Wait(1);
    _robot.Shot(_robot.Scene());
}

bool Autoplay::GoToMainMenu(std::string& reason) {
    // At start-up the loading screen leads to the main menu by itself.
    if (_robot.Scene() == "Loading" || _robot.Scene().empty()) return WaitForScene(kMainMenu, reason);
    // Elsewhere, the way a child goes back: home, a panel's close, return or back buttons, as many as it
    // takes; a covered button cannot be pressed, so a panel over the screen is closed first.
    for (int step = 0; step < 8 && _robot.Scene() != kMainMenu; ++step) {
        const std::string from = _robot.Scene();
        std::string pressed;
        for (const char* word : {"Home", "Close", "Return", "Back"}) {
            for (const Json& w : _robot.Widgets()) {
                const std::string name = w["name"].get<std::string>();
                if (!w["interactable"].get<bool>() || name.find(word) == std::string::npos) continue;
                if (_robot.Click(w["id"].get<std::uint64_t>())) {
                    pressed = word;
                    break;
                }
            }
            if (!pressed.empty()) break;
        }
        if (pressed.empty()) {
            reason = "no way back to the main menu from " + from;
            return false;
        }
        if (pressed == "Close")
            _robot.Wait(0.5);  // the panel's way out
        else if (_robot.WaitUntil([&] { return _robot.Scene() != from; }, kStepTimeout))
            Settle();
    }
    if (_robot.Scene() != kMainMenu) {
        reason = "could not get back to the main menu from " + _robot.Scene();
        return false;
    }
    return true;
}

bool Autoplay::TapButtonTo(const std::string& value, const std::string& next, std::string& reason) {
    const std::string here = _robot.Scene();
    // The button that leads there is a widget that names it in one of its fields (a menu or game button's
    // destination), whatever that button's type is called.
    for (const Json& w : _robot.Widgets()) {
        const auto id = w["id"].get<std::uint64_t>();
        Engine::GameObject* o = _robot.World().FindById(id);
        if (!o || !w["interactable"].get<bool>() || !_robot.NamesInFields(*o, value)) continue;
        if (!_robot.Click(id)) {
            reason = "the button to " + value + " in " + here + " could not be pressed";
            return false;
        }
        return WaitForScene(next, reason);
    }
    reason = "no button to " + value + " in " + here;
    return false;
}

bool Autoplay::OpenGame(const std::string& gameId, std::string& reason) {
    const std::vector<std::string> path = MenuPath(gameId);
    if (path.empty()) {
        reason = "no menu lists " + gameId;
        return false;
    }
    for (const std::string& menu : path)
        if (!TapButtonTo(menu, menu, reason)) return false;
    if (!TapButtonTo(gameId, Quillfin::Utils::GamesHelper::SceneForGame(gameId), reason)) return false;
    return true;
}

void Autoplay::DismissCongratulations() {
    // The panel is found as its holder names it; without one in this build there is nothing to dismiss.
    Engine::GameObject* panel = nullptr;
    for (Engine::GameObject* holder : _robot.FindWithComponent("LongLivedPanels")) {
        const Json id = _robot.Field(*holder, "LongLivedPanels", "_congratsPanel");
        if (id.is_number_integer()) panel = _robot.World().FindById(id.get<std::uint64_t>());
    }
    if (!panel || !_robot.WaitUntil([&] { return panel->ActiveInHierarchy(); }, 3)) {
        std::fprintf(stderr, "robot: no congratulations panel showed\n");
        return;
    }
    // It takes a tap only after its cheer; tap its buttons (or its middle) until it goes.
    const std::uint64_t panelId = panel->Id();
    const bool gone = _robot.WaitUntil(
        [&] {
            Engine::GameObject* p = _robot.World().FindById(panelId);
            if (!p || !p->ActiveInHierarchy()) return true;
            _robot.Wait(0.25);
            for (const Json& w : _robot.Widgets()) {
                const auto id = w["id"].get<std::uint64_t>();
                if (w["interactable"].get<bool>() && IsAncestorOrSelf(*p, _robot.World().FindById(id))) {
                    _robot.Click(id);
                    return false;
                }
            }
            const auto* render = _robot.World().GetSystem<Engine::RenderSystem>();
            const Json middle = render ? Json::array({render->ScreenWidth() / 2, render->ScreenHeight() / 2})
                                       : Json::array({640, 400});
            _robot.Do({{"do", "tap"}, {"screen", middle}});
            return false;
        },
        10);
    if (!gone) std::fprintf(stderr, "robot: the congratulations did not go away\n");
}

int RunAutoplay(EngineContext& context, const Options& options) {
    Driver driver(context);
    driver.SetStopCheck(StopSignalled);
    SolverRegistry solvers;
    RegisterSolvers(solvers);
    Robot robot(driver);
    robot.SetShotsDir(options.shotsDir);
    Autoplay autoplay(robot, solvers);
    std::string error;
    const std::vector<std::string> games = autoplay.GamesFor(options.autoplay, error);
    if (!error.empty()) {
        std::fprintf(stderr, "mossaria: --autoplay: %s\n", error.c_str());
        return 2;
    }
    if (games.empty()) std::fprintf(stderr, "mossaria: no game has a solver yet: nothing to play\n");
    return autoplay.Run(games, std::cout);
}

}  // namespace Mossaria

#pragma once
// The robot child's round: for each game asked for, from the main menu through the menus into the game,
// its solver plays it to the win, the congratulations are dismissed and the robot goes back home.
#include <iosfwd>
#include <string>
#include <vector>

namespace Mossaria {

class Robot;
class Solver;
class SolverRegistry;
struct EngineContext;
struct Options;

class Autoplay {
public:
    /// How long one step may take at most, in game seconds (a scene change, a win after the last move).
    static constexpr double kStepTimeout = 30;

    Autoplay(Robot& robot, const SolverRegistry& solvers);

    /// "all", "solved" (the games with a solver) or a comma-separated list of game ids, in order. Empty
    /// with `error` set when an id is not a game.
    std::vector<std::string> GamesFor(const std::string& list, std::string& error) const;

    /// Plays each game and writes one line for it to `out`. Returns the exit code: 0 when every game was won.
    int Run(const std::vector<std::string>& games, std::ostream& out);

    /// Plays one game from wherever the game is; the line to print, without its newline.
    std::string PlayOne(const std::string& gameId);

    /// The menus from the main menu's choice down to the one listing the game; empty when none lists it.
    static std::vector<std::string> MenuPath(const std::string& gameId);

private:
    // The solver's play; what it left pressed is lifted after it.
    std::string PlayWith(Solver& solver, const std::string& gameId);
    void Settle();
    bool WaitForScene(const std::string& scene, std::string& reason);
    bool GoToMainMenu(std::string& reason);
    bool OpenGame(const std::string& gameId, std::string& reason);
    // Taps the widget whose fields name `value` (a menu or a game id), and waits for scene `next`.
    bool TapButtonTo(const std::string& value, const std::string& next, std::string& reason);
    void DismissCongratulations();

    Robot& _robot;
    const SolverRegistry& _solvers;
    double _sceneShownAt = 0;  // game time at which the last awaited scene came
    bool _lastPlayed = false;  // the last game was an endless one, played as it should be
};

}  // namespace Mossaria

namespace Mossaria {

/// --autoplay: the robot plays the games of `options.autoplay` in the started game and prints a line for
/// each. Returns the exit code (0 all won, 1 not, 2 a bad list).
int RunAutoplay(EngineContext& context, const Options& options);

}  // namespace Mossaria

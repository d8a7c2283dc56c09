#pragma once
// A way to win one family of games by touch, the way a child would: look at the screen, then tap or drag.
#include <string>

namespace Mossaria {

class Robot;

/// Plays one game from the moment its scene is on screen. It may look at the scene (objects, tags,
/// positions, fields) through the robot and act only through the robot's touches; it never calls the game.
class Solver {
public:
    virtual ~Solver() = default;
    /// Plays `gameId` to its win. Returns empty once the winning move is made, else why it gave up.
    virtual std::string Play(Robot& robot, const std::string& gameId) = 0;
    /// A game that cannot be won (free play): Play returns empty once it has played enough, and the run
    /// reports what it played instead of a win, with the successes unchanged.
    virtual bool Endless() const { return false; }
    /// What an endless game's Play did ("30 s, 112 notes").
    virtual std::string Played() const { return {}; }
    /// The word an endless game's line uses for it: "played" ("PlayPianoFree played 30 s, 112 notes,
    /// successes 0 -> 0"); another word prints the line as "GAME VERB PLAYED" alone ("ColoringSun painted
    /// in 12.3 s, 9 areas, photo PATH").
    virtual std::string Verb() const { return "played"; }
};

}  // namespace Mossaria

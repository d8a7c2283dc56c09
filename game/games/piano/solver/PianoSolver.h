#pragma once
// The robot child's way through the piano games: listen to the tune, then touch the lit shell note after
// note; in free play, touch the shells for a while and check each one sings and sends its note flying.
#include <string>

#include "app/autoplay/Solver.h"

namespace Mossaria {

class SolverRegistry;

/// Plays "PlayPianoMelody1" to "PlayPianoMelody7" by listening and looking at which shell is lit.
class PianoMelodySolver : public Solver {
public:
    /// `skip`: press the skip button after the tune's first notes instead of hearing it out.
    explicit PianoMelodySolver(bool skip) : _skip(skip) {}
    std::string Play(Robot& robot, const std::string& gameId) override;

private:
    bool _skip;
};

/// Free play has no win: touches the shells for PlaySeconds of game time and reports what it played.
class PianoFreeSolver : public Solver {
public:
    static constexpr double PlaySeconds = 30;
    std::string Play(Robot& robot, const std::string& gameId) override;
    bool Endless() const override { return true; }
    std::string Played() const override { return _played; }

private:
    std::string _played;
};

/// Adds the piano solvers for their eight games.
void RegisterPianoSolvers(SolverRegistry& registry);

}  // namespace Mossaria

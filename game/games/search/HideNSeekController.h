#pragma once
// Hide and seek: friends hide behind covers drawn at random among the scene's hiding places; the child drags
// the magnifying glass over them, and each place found brings the counter of hidden friends down.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/games/commons/GameControllerWithScore.h"

namespace Quillfin::Games::Commons::Help {
class MovingHelp;
}

namespace Quillfin::Games::HideNSeek {

class HideNSeekGoal;
class MagnifyingGlass;

/// Places min(templates, positions) hiding places, one template each, and counts them down from there.
/// The last place found spins the glass and ends the game 2.5 s later, once.
class HideNSeekController : public Commons::GameControllerWithScore {
public:
    /// Hiding places placed at start.
    int NbGoals() const { return _nbGoals; }
    /// The places not yet found.
    const std::vector<Engine::Ref<HideNSeekGoal>>& Goals() const { return _goals; }
    /// Where the hint was last aimed (the chosen place's collider centre).
    Engine::Vec3 HelpTarget() const { return _helpTarget; }
    /// The last place was found (the end is on its way or done).
    bool GameEnded() const { return _gameEnded; }

    void Next() override {}
    /// A place was found; nothing for a place already counted or not of this game.
    void Next(HideNSeekGoal& goal);

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void PlaceGoals();
    /// From the glass to a remaining place; the hint's timer armed or not.
    void AimHelp(bool initTimer);
    Engine::Routine EndGameRoutine();

    std::vector<Engine::Ref<Engine::GameObject>> _goalsTemplates;
    std::vector<Engine::Vec3> _goalsPositions;
    Engine::Ref<MagnifyingGlass> _player;
    Engine::Ref<Commons::Help::MovingHelp> _help;
    std::vector<Engine::Ref<HideNSeekGoal>> _goals;
    int _nbGoals = 0;
    Engine::Vec3 _helpTarget{};
    bool _gameEnded = false;
};

}  // namespace Quillfin::Games::HideNSeek

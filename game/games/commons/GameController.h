#pragma once
// The one controller of a mini-game scene, on the object tagged "GameController": it learns the game and
// its success count at start, takes the pieces' steps through Next() and counts the won game in EndGame().
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Quillfin::Games::Commons {

/// Base of every mini-game controller; found through ObjectsHelper::GetGameController<GameController>().
class GameController : public Engine::Component {
public:
    /// The current game's success count, read at start and after each stored success.
    int Successes() const { return _successes; }
    /// The current game id, read from the active scene at start.
    const std::string& GameName() const { return _gameName; }

    /// Reads the game id and its success count and refreshes the badge; every start-up calls it.
    void GetGameInformations();
    /// The child completed one step (a piece placed, the right card chosen); the game moves on.
    virtual void Next() = 0;
    /// Starts NotifyRoutine(time) and returns at once.
    void Notify(float time);

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    /// Waits `time` seconds; games that wait out an animation override it.
    virtual Engine::Routine NotifyRoutine(float time);
    /// Counts one success and opens the congratulations; call once per won game.
    virtual void EndGame();

private:
    void IncrementGameSuccesses();
    void UpdateAchievementBadge();

    std::string _gameName;
    int _successes = 0;
    Engine::Ref<Engine::GameObject> _achievementSubMenu;
};

}  // namespace Quillfin::Games::Commons

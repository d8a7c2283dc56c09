/*
 * Runs the round from one worm to the next. Start asks the subclass for the first worm through
 * InstantiateEnemy, and each Next lowers the score and either asks for another or ends the game.
 * PlaceWorm and AimHelp are the tools a subclass has for that, and _gameEnded closes the round for
 * good.
 */
#include "game/games/feedanimals/FeedAnimalsController.h"

#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/StaticHelp.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::FeedAnimals {

void FeedAnimalsController::VisitFields(Engine::FieldVisitor& v) {
    GameControllerWithScore::VisitFields(v);
    v.Field("EnemiesTemplates", EnemiesTemplates);
    v.State("GameEnded", _gameEnded);
    v.State("WormHelp", WormHelp);
    v.State("Worm", _worm);
}

// The hint is fetched before the first worm, so that an InstantiateEnemy that calls AimHelp finds
// it.
void FeedAnimalsController::Start() {
    GameControllerWithScore::Start();
    WormHelp = Utils::ObjectsHelper::GetHelp<Commons::Help::StaticHelp>();
    InstantiateEnemy();
}

void FeedAnimalsController::Next() {
    // A worm eaten behind the congratulations (or a second report of the last one) must not count again
    // nor store a second success.
    if (_gameEnded) return;
    if (Commons::Help::StaticHelp* help = WormHelp.Get()) help->InterruptTimer();
    _worm = nullptr;
    // From a score of 2, the first worm leaves 1 and brings another; the second leaves 0 and ends
    // the game. A score already at 0 ends it without a decrement.
    if (Score() > 0) {
        DecrementScore();
        if (Score() <= 0)
            EndGame();
        else
            InstantiateEnemy();
        return;
    }
    EndGame();
}

void FeedAnimalsController::EndGame() {
    if (_gameEnded) return;
    // Set before the base class runs, so a call to Next or EndGame made from there returns at
    // once.
    _gameEnded = true;
    GameControllerWithScore::EndGame();
}

// Without a template it returns null and leaves the remembered worm as it was.
Engine::GameObject* FeedAnimalsController::PlaceWorm(Engine::Vec3 position) {
    Engine::GameObject* original = EnemiesTemplates.Get();
    if (!original) return nullptr;
    Engine::GameObject& copy = Engine::Instantiate(*original, position, original->GetTransform().Rotation());
    copy.SetActive(true);
    _worm = &copy;
    return &copy;
}

void FeedAnimalsController::AimHelp(Engine::Vec3 position) {
    Commons::Help::StaticHelp* help = WormHelp.Get();
    if (!help) return;
    help->UpdateTargetPosition(position);
    help->InitTimer();
}

}  // namespace Quillfin::Games::FeedAnimals

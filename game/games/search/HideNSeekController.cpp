/*
 * Runs one round of hide and seek. At start it copies randomly drawn templates to the listed
 * positions, sets the score to the number of places and aims the hint at one of them. Each found
 * place reports itself through Next, which drops it from the list, lowers the score and either
 * aims the hint again or closes the round. The remaining-places list is shared by placing, aiming
 * and counting, so it must be filled before the other two run.
 */
#include "game/games/search/HideNSeekController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/MovingHelp.h"
#include "game/games/search/HideNSeekGoal.h"
#include "game/games/search/MagnifyingGlass.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::HideNSeek {

void HideNSeekController::VisitFields(Engine::FieldVisitor& v) {
    GameControllerWithScore::VisitFields(v);
    v.Field("_goalsTemplates", _goalsTemplates);
    v.Field("_goalsPositions", _goalsPositions);
    v.Field("_player", _player);
    v.Field("_help", _help);
    v.State("Goal", [this] { return Goal(); });
    v.State("NbGoals", _nbGoals);
    v.State("_goals", _goals);
    v.State("HelpTarget", _helpTarget);
    v.State("GameEnded", _gameEnded);
}

// PlaceGoals has to come first: the score takes the count it leaves behind, and AimHelp chooses
// from the list it fills. A hint assigned in the scene data wins over the lookup.
void HideNSeekController::Start() {
    GameControllerWithScore::Start();
    if (!_help) _help = Utils::ObjectsHelper::GetHelp<Commons::Help::MovingHelp>();
    PlaceGoals();
    SetScore(_nbGoals);
    AimHelp(true);
}

void HideNSeekController::PlaceGoals() {
    std::vector<Engine::GameObject*> pool;
    for (const auto& t : _goalsTemplates)
        if (Engine::GameObject* o = t.Get()) pool.push_back(o);
    _goals.clear();
    for (const Engine::Vec3& position : _goalsPositions) {
        // With 2 templates and 3 positions the third position stays empty; with 5 templates and 3
        // positions two templates go unused.
        if (pool.empty()) break;
        const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
        Engine::GameObject* original = pool[index];
        // Taking the drawn template out of the pool keeps it from appearing at a second position.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        Engine::GameObject& copy =
            Engine::Instantiate(*original, position, original->GetTransform().Rotation());
        copy.SetActive(true);
        // A template without its place component hides nothing: it is not counted.
        if (auto* goal = copy.GetComponentInChildren<HideNSeekGoal>(true)) _goals.emplace_back(goal);
    }
    _nbGoals = static_cast<int>(_goals.size());
}

void HideNSeekController::AimHelp(bool initTimer) {
    Commons::Help::MovingHelp* help = _help.Get();
    if (!help || _goals.empty()) return;
    HideNSeekGoal* goal = Utils::ObjectsHelper::ChooseRandomObject(_goals).Get();
    if (!goal) return;
    _helpTarget = goal->AimPoint();
    const MagnifyingGlass* glass = _player.Get();
    // Without a glass the hint starts on its own target, so both ends coincide.
    const Engine::Vec3 start = glass ? glass->GetTransform().Position() : _helpTarget;
    help->UpdateBothPositions(start, _helpTarget, initTimer);
}

void HideNSeekController::Next(HideNSeekGoal& goal) {
    // Only a place still hidden counts: met twice in a frame, or reported after the end, it counts once.
    const auto it =
        std::find_if(_goals.begin(), _goals.end(), [&](const auto& g) { return g.Get() == &goal; });
    if (it == _goals.end() || _gameEnded) return;
    // Erasing before anything else is what makes a second report of the same place fail the lookup
    // above.
    _goals.erase(it);
    // Places destroyed some other way are no longer waiting to be found either.
    std::erase_if(_goals, [](const auto& g) { return !g; });
    Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    DecrementScore();
    // With three places the score goes 3, 2, 1, aiming the hint anew at 2 and 1, and the round
    // closes at 0. The hint's timer is not armed here; letting go of the glass does that.
    if (Score() > 0) {
        AimHelp(false);
        return;
    }
    _gameEnded = true;
    if (Commons::Help::MovingHelp* help = _help.Get()) help->InterruptTimer();
    if (MagnifyingGlass* glass = _player.Get()) glass->EndGame();
    StartRoutine(EndGameRoutine());
}

Engine::Routine HideNSeekController::EndGameRoutine() {
    co_await Engine::Wait(Utils::GamesHelper::EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::HideNSeek

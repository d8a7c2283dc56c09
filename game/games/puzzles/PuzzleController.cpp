/*
 * Runs a jigsaw that offers a few pieces at a time. Start fills the pool from the templates, and
 * OfferPiece draws from it at random, putting a copy on each spot. Every accepted placement goes
 * through PuzzlePartOnGoal, which refills the vacated spot while the pool lasts and aims the hint
 * again. When no piece is on offer, PrepareEnd swaps the pieces for the full picture; then either
 * Update zooms it before the final wait or the wait starts directly. _ending keeps late placements
 * out.
 */
#include "game/games/puzzles/PuzzleController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/Help.h"
#include "game/games/commons/MovingHelp.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Puzzles::Puzzles {

void PuzzleController::VisitFields(Engine::FieldVisitor& v) {
    Commons::GameController::VisitFields(v);
    v.Field("_puzzlePartsParent", _puzzlePartsParent);
    v.Field("_puzzlePartsPositions", _puzzlePartsPositions);
    v.Field("_puzzleTemplates", _puzzleTemplates);
    v.Field("_help", _help);
    v.Field("_fullImage", _fullImage);
    v.Field("_cinematic", _cinematic);
    v.Field("_endScale", _endScale);
    v.Field("_endPosition", _endPosition);
    v.Field("_scaleSpeed", _scaleSpeed);
    v.Field("_positionSpeed", _positionSpeed);
    v.State("Rotation", Rotation);
    v.State("_playCinematic", _playCinematic);
    v.State("_puzzlePartsLeft", _puzzlePartsLeft);
    v.State("_currentPuzzleParts", _currentPuzzleParts);
    v.State("Ending", _ending);
}

void PuzzleController::Start() {
    GetGameInformations();
    if (!_help) _help = Utils::ObjectsHelper::GetHelp<Commons::Help::MovingHelp>();
    _puzzlePartsLeft.clear();
    // Empty entries would be drawn as nothing: only real pieces are on offer.
    for (const Engine::Ref<Engine::GameObject>& t : _puzzleTemplates)
        if (t) _puzzlePartsLeft.push_back(t);
    _currentPuzzleParts.clear();
    // More spots than pieces: the spots beyond the pieces stay empty.
    for (const Engine::Vec3& spot : _puzzlePartsPositions)
        OfferPiece(spot);
    AimHint();
}

// Draws without replacement: the chosen template leaves the pool before anything is created, so
// each entry is offered at most once.
void PuzzleController::OfferPiece(Engine::Vec3 position) {
    if (_puzzlePartsLeft.empty()) return;
    const auto index =
        static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_puzzlePartsLeft.size())));
    const Engine::GameObject* original = _puzzlePartsLeft[index].Get();
    _puzzlePartsLeft.erase(_puzzlePartsLeft.begin() + static_cast<std::ptrdiff_t>(index));
    // The template has vanished since Start: the draw is used up and this spot stays empty.
    if (!original) return;
    Engine::GameObject& copy = Engine::Instantiate(*original, position, Rotation, _puzzlePartsParent.Get());
    copy.SetActive(true);
    _currentPuzzleParts.emplace_back(&copy);
}

void PuzzleController::AimHint() {
    Commons::Help::MovingHelp* help = _help.Get();
    // Pieces destroyed meanwhile leave empty references. They go first, so the index below can
    // only pick a live piece and the dereference holds.
    std::erase_if(_currentPuzzleParts, [](const Engine::Ref<Engine::GameObject>& p) { return !p; });
    if (!help || _currentPuzzleParts.empty()) return;
    const auto index =
        static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_currentPuzzleParts.size())));
    // The longer limit applies only while the hint is being aimed; the default returns right
    // after.
    help->SetMaxTimer(Commons::Help::Help::WaitAnimationTimer + Commons::Help::Help::DefaultMaxTimer);
    help->UpdateStartAndEndPositions(*_currentPuzzleParts[index].Get(), true);
    help->SetMaxTimer(Commons::Help::Help::DefaultMaxTimer);
}

// startPosition is the spot the piece was taken from, and its successor appears there. With nine
// templates and three spots, Start leaves six in the pool: placements one to six refill, seven and
// eight shrink the offer to two and one, and the ninth ends the game.
void PuzzleController::PuzzlePartOnGoal(Engine::GameObject& puzzlePart, Engine::Vec3 startPosition) {
    // A piece not (or no longer) on offer counts nothing: the end comes once.
    const auto it =
        std::find_if(_currentPuzzleParts.begin(), _currentPuzzleParts.end(),
                     [&](const Engine::Ref<Engine::GameObject>& p) { return p.Get() == &puzzlePart; });
    if (_ending || it == _currentPuzzleParts.end()) return;
    // Erased before OfferPiece, whose emplace_back may reallocate the vector and invalidate the
    // iterator.
    _currentPuzzleParts.erase(it);
    OfferPiece(startPosition);
    std::erase_if(_currentPuzzleParts, [](const Engine::Ref<Engine::GameObject>& p) { return !p; });
    if (_currentPuzzleParts.empty())
        PrepareEnd();
    else
        AimHint();
}

void PuzzleController::PrepareEnd() {
    // Set first, so that no later placement can start a second ending.
    _ending = true;
    if (_cinematic) {
        _playCinematic = true;
        Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    } else {
        StartRoutine(EndGameRoutine());
    }
    if (Engine::GameObject* full = _fullImage.Get()) full->SetActive(true);
    if (Engine::GameObject* parent = _puzzlePartsParent.Get()) parent->SetActive(false);
    // Without a picture to zoom the wait starts now.
    if (_playCinematic && !_fullImage) {
        _playCinematic = false;
        StartRoutine(EndGameRoutine());
    }
}

void PuzzleController::Update() {
    if (!_playCinematic) return;
    Engine::GameObject* full = _fullImage.Get();
    if (!full) return;
    Engine::Transform& t = full->GetTransform();
    const float dt = static_cast<float>(GetWorld().DeltaTime());
    bool scaleDone = true;
    bool positionDone = true;
    Engine::Vec3 scale = t.LocalScale();
    // Growth stops as soon as either x or y reaches its end value, and the last step may overshoot
    // slightly. All axes grow by the same amount, so z is never compared. A picture already large
    // enough counts as done.
    if (scale.x < _endScale.x && scale.y < _endScale.y) {
        const float step = dt * _scaleSpeed;
        t.SetLocalScale({scale.x + step, scale.y + step, scale.z + step});
        scaleDone = false;
    }
    const Engine::Vec3 position = t.Position();
    // Each frame covers a fraction of the remaining distance, so the picture slows as it nears the
    // end: at speed 2 and a frame of 0.1 s, a distance of 10 becomes 8, then 6.4. The target is
    // approached rather than hit, which is why a tolerance decides arrival.
    if (Engine::Vec3::Distance(position, _endPosition) > PositionTolerance) {
        t.SetPosition(position + (_endPosition - position) * (_positionSpeed * dt));
        positionDone = false;
    }
    // Both flags describe the state before this frame's movement, so the wait begins on the first
    // frame that needs no change. Clearing _playCinematic makes that happen once.
    if (scaleDone && positionDone) {
        _playCinematic = false;
        StartRoutine(EndGameRoutine());
    }
}

Engine::Routine PuzzleController::EndGameRoutine() {
    // With a zoom this wait counts from its end, otherwise from the last placement.
    co_await Engine::Wait(Utils::GamesHelper::EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::Puzzles::Puzzles

/*
 * Leads the player through the chains of one drawing. Next makes a chain current, and the touch
 * methods then move _currentPoint along it dot by dot, with the blinking showing where to go.
 * Reaching the last dot calls Next again, and once the steps run out EndGameRoutine shows the
 * result, removes the dots and hands over to the scene's game controller. A null _currentPoint
 * turns the touch methods into no-ops, apart from their sounds.
 */
#include "game/games/drawpoints/DrawPointsController.h"

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudiosController.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/GameController.h"
#include "game/shell/Animations.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::DrawPoints {

using Audio::AudioIdentifier;
using Utils::Animations;

// Compares x and y only, so the depth shift of a blinking dot does not matter. Without a collider,
// a world or a physics system the answer is false.
bool ColliderAt(Engine::Vec3 point, const Engine::Collider2D* collider) {
    if (!collider) return false;
    Engine::World* world = Engine::World::Current();
    auto* physics = world ? world->GetSystem<Engine::PhysicsSystem>() : nullptr;
    if (!physics) return false;
    // Every collider under the finger, not only the nearest: where two chains share a place, the dot the
    // child is asked for must not be hidden by another.
    for (Engine::Collider2D* c : physics->OverlapPointAll({point.x, point.y}))
        if (c == collider) return true;
    return false;
}

std::vector<DrawPoint*> DrawPointsController::Chain(DrawPoint* first) {
    std::vector<DrawPoint*> chain;
    std::set<const DrawPoint*> seen;
    // insert reports false for a dot already seen, which ends the walk: A to B to C to A gives A,
    // B, C. A null first gives an empty chain.
    for (DrawPoint* p = first; p && seen.insert(p).second; p = p->NextPoint.Get())
        chain.push_back(p);
    return chain;
}

void DrawPointsController::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_steps", _steps);
    v.Field("_result", _result);
    v.Field("_destroyInstantly", _destroyInstantly);
    v.Field("_endDrawingAudio", _endDrawingAudio);
    v.State("_currentPoint", _currentPoint);
    v.State("_help", _help);
    v.State("_stepIndex", _stepIndex);
    v.State("_ended", _ended);
}

void DrawPointsController::Start() {
    // Fetched before Next, which uses it to reset and show the path.
    _help = Utils::ObjectsHelper::GetHelp<Commons::Help::PathHelp>();
    if (Engine::Animator* result = _result.Get())
        if (!result->GetGameObject().ActiveSelf()) result->GetGameObject().SetActive(true);
    Next();
}

void DrawPointsController::Next() {
    if (_ended) return;
    if (Commons::Help::PathHelp* help = _help.Get()) help->ResetPath(false);
    // The index starts at -1, so the call from Start selects step 0. With two steps the third call
    // brings it to 2 and ends the drawing.
    ++_stepIndex;
    if (_stepIndex >= static_cast<int>(_steps.size())) {
        _currentPoint = nullptr;
        _ended = true;
        StartRoutine(EndGameRoutine());
        return;
    }
    _currentPoint = _steps[static_cast<size_t>(_stepIndex)];
    if (DrawPoint* current = _currentPoint.Get()) {
        current->Blink(true);
        // A chain can be finished while its path is still waiting to appear; without this stop the
        // old path would show up over the new chain.
        _showPath.Stop();
        _showPath = StartRoutine(ShowPathRoutine(_currentPoint));
    }
}

Engine::Routine DrawPointsController::ShowPathRoutine(Engine::Ref<DrawPoint> first) {
    if (!first || !_help) co_return;
    std::vector<Engine::Vec3> positions;
    for (DrawPoint* p : Chain(first.Get()))
        positions.push_back(p->GetTransform().Position());
    co_await Engine::Wait(Animations::AppearAnimationTime);
    // The help is looked up again because it may have gone during the wait.
    if (Commons::Help::PathHelp* help = _help.Get()) help->ShowPath(positions);
}

void DrawPointsController::OnTouchDownAction(Engine::Vec3 touchPosition) {
    Commons::GameAudio::PlayAudio(AudioIdentifier::TouchItem);
    DrawPoint* current = _currentPoint.Get();
    if (!current) return;
    current->SetEndPosition(touchPosition);
    current->Blink(false);
    if (DrawPoint* next = current->NextPoint.Get()) next->Blink(true);
}

bool DrawPointsController::OnTouchMoveAction(Engine::Vec3 touchPosition) {
    DrawPoint* current = _currentPoint.Get();
    if (!current) return false;
    DrawPoint* next = current->NextPoint.Get();
    if (next && ColliderAt(touchPosition, next->Collider())) {
        // The line snaps to the centre of the dot, not to the finger. As _currentPoint moves on in
        // the next statement, later moves stretch the new dot's line and this segment stays fixed.
        current->SetEndPosition(next->GetTransform().Position());
        _currentPoint = next;
        next->Blink(false);
        DrawPoint* after = next->NextPoint.Get();
        // A chain that loops back ends where it started: its first dot is not reached twice.
        const std::vector<DrawPoint*> chain = Chain(_steps[static_cast<size_t>(_stepIndex)].Get());
        // In A to B to C to A, reaching C still finds A after it, but C is the end of the walked
        // chain, so the stroke is complete. The chain must be read before Next() raises
        // _stepIndex.
        const bool last = !after || (!chain.empty() && chain.back() == next);
        if (!last) {
            after->Blink(true);
            return false;
        }
        Next();
        return true;
    }
    current->SetEndPosition(touchPosition);
    return false;
}

void DrawPointsController::OnTouchUpAction() {
    Commons::GameAudio::PlayAudio(AudioIdentifier::WrongAnswer);
    DrawPoint* current = _currentPoint.Get();
    if (!current) return;
    // Undoes what touch down or the last reached dot set up: the blink returns from the next dot
    // to the current one, and just the unfinished segment is reset.
    if (DrawPoint* next = current->NextPoint.Get()) next->Blink(false);
    current->Reset();
    current->Blink(true);
}

Engine::Routine DrawPointsController::EndGameRoutine() {
    if (Audio::AudiosController* audio = Audio::AudiosController::Instance())
        audio->PlayAudio(_endDrawingAudio, true);
    if (Engine::Animator* result = _result.Get()) result->SetTrigger(std::string(Animations::Appear));
    co_await Engine::Wait(Animations::AppearAnimationTime);
    Commons::GameAudio::PlayAudio(AudioIdentifier::GettingBigger);
    for (const Engine::Ref<DrawPoint>& step : _steps)
        for (DrawPoint* p : Chain(step.Get())) {
            if (_destroyInstantly)
                GetWorld().Destroy(p->GetGameObject());
            else
                p->Disappear();
        }
    co_await Engine::Wait(WaitUntilNextStep);
    if (auto* game = Utils::ObjectsHelper::GetGameController<Commons::GameController>()) game->Next();
}

void DrawPointsController::MoveResult() {
    Engine::Animator* result = _result.Get();
    if (result && result->GetGameObject().ActiveInHierarchy())
        result->SetTrigger(std::string(Animations::Move));
}

Engine::GameObject* DrawPointsController::GetResult() const {
    Engine::Animator* result = _result.Get();
    return result ? &result->GetGameObject() : nullptr;
}

// Null once the drawing has ended, since Next clears _currentPoint, so no new stroke can begin on
// it.
Engine::Collider2D* DrawPointsController::GetCurrentPointCollider() const {
    DrawPoint* current = _currentPoint.Get();
    return current ? current->Collider() : nullptr;
}

}  // namespace Quillfin::Games::DrawPoints

/*
 * Leads the child through a figure one step at a time. Start copies the configured steps into a
 * queue, and after a short wait NewStep shows the front one and aims the hint. A placed
 * MakeSomethingPart detaches its outline and calls Next, which either aims the hint again or drops
 * the front step and calls NewStep. An empty queue, or a step without its shadow or part, leads to
 * the ending. _currentStep is a copy of the queue's front, so the two must change together.
 */
#include "game/games/puzzles/MakeSomethingController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/GameCharacter.h"
#include "game/games/commons/Help.h"
#include "game/games/commons/MovingHelp.h"
#include "game/games/commons/VerticalFrame.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::Puzzles::MakeSomething {

void MakeSomethingStep::VisitFields(Engine::FieldVisitor& v) {
    v.Field("Shadow", Shadow);
    v.Field("Part", Part);
}

void MakeSomethingController::VisitFields(Engine::FieldVisitor& v) {
    Commons::GameController::VisitFields(v);
    v.Field("_steps", _steps);
    v.Field("_parts", _parts);
    v.Field("_frame", _frame);
    v.Field("_help", _help);
    v.Field("_finalImage", _finalImage);
    v.Field("_endGameWaiting", _endGameWaiting);
    v.State("FirstStepWaiting", FirstStepWaiting);
    v.State("_stepsLeft", _stepsLeft);
    v.State("_currentStep", _currentStep);
    v.State("HasCurrentStep", _hasCurrentStep);
    v.State("Ending", _ending);
}

void MakeSomethingController::Start() {
    GetGameInformations();
    if (!_help) _help = Utils::ObjectsHelper::GetHelp<Commons::Help::MovingHelp>();
    if (!_frame) _frame = Utils::ObjectsHelper::GetObject<Commons::Frames::VerticalFrame>(Utils::Tags::Frame);
    // The queue is consumed during play while _steps keeps the configured list.
    _stepsLeft = _steps;
    StartRoutine(FirstStep());
}

Engine::Routine MakeSomethingController::FirstStep() {
    co_await Engine::Wait(FirstStepWaiting);
    NewStep();
}

int MakeSomethingController::EmptyOutlines(const Engine::GameObject& shadow) {
    int n = 0;
    // Destruction waits for the frame's end, so a child already condemned can still be listed here
    // and must not be counted.
    for (const Engine::Transform* child : shadow.GetTransform().Children())
        if (!child->Owner().IsDestroyPending()) ++n;
    return n;
}

void MakeSomethingController::NewStep() {
    if (_ending) return;
    // Loops only past steps with nothing to fill. If the first step has no outlines and the second
    // has three, both are shown in this one call and the second is awaited.
    for (;;) {
        _hasCurrentStep = !_stepsLeft.empty();
        _currentStep = _hasCurrentStep ? _stepsLeft.front() : MakeSomethingStep{};
        Engine::GameObject* shadow = _currentStep.Shadow.Get();
        Engine::GameObject* part = _currentStep.Part.Get();
        // Leaves before either SetActive, so an incomplete step is never half shown.
        if (!_hasCurrentStep || !shadow || !part) break;
        shadow->SetActive(true);
        part->SetActive(true);
        // A shadow with no outline has nothing to wait for: the step is passed, not awaited for ever.
        if (EmptyOutlines(*shadow) > 0) {
            AimHint();
            // The awaited step stays at the front of the queue; Next removes it once it is filled.
            return;
        }
        _stepsLeft.erase(_stepsLeft.begin());
    }
    // No step left, or one without its shadow or parts: the game ends here.
    _hasCurrentStep = false;
    // Set before the routine starts: from here on Next and NewStep return at once, so the ending
    // cannot be started twice.
    _ending = true;
    StartRoutine(EndGameRoutine());
}

void MakeSomethingController::AimHint() {
    Commons::Help::MovingHelp* help = _help.Get();
    Engine::GameObject* shadow = _hasCurrentStep ? _currentStep.Shadow.Get() : nullptr;
    if (!help || !shadow) return;
    std::vector<Engine::GameObject*> empty;
    for (Engine::Transform* child : shadow->GetTransform().Children())
        if (!child->Owner().IsDestroyPending()) empty.push_back(&child->Owner());
    if (empty.empty()) return;
    Engine::GameObject* outline =
        empty[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(empty.size())))];
    // The long limit holds only while the hint is aimed; the default is put back straight
    // afterwards.
    help->SetMaxTimer(Commons::Help::Help::LongDefaultMaxTimer);
    help->UpdateEndAndStartPositions(*outline, true);
    help->SetMaxTimer(Commons::Help::Help::DefaultMaxTimer);
}

void MakeSomethingController::Next() {
    // _hasCurrentStep is still false during the wait before the first step, so a call that early
    // changes nothing.
    if (_ending || !_hasCurrentStep) return;
    Engine::GameObject* shadow = _currentStep.Shadow.Get();
    if (!shadow) return;
    // With three outlines, the first two placements leave 2 and 1 and only move the hint; the
    // third leaves 0 and brings the next step.
    if (EmptyOutlines(*shadow) > 0) {
        AimHint();
        return;
    }
    if (!_stepsLeft.empty()) _stepsLeft.erase(_stepsLeft.begin());
    NewStep();
}

Engine::Routine MakeSomethingController::EndGameRoutine() {
    // Frame, figure and parts are each optional; the wait and EndGame follow whichever are
    // missing.
    if (Commons::Frames::VerticalFrame* frame = _frame.Get()) frame->Disappear();
    if (Animation::GameCharacter* figure = _finalImage.Get()) figure->GetGameObject().SetActive(true);
    if (Engine::GameObject* parts = _parts.Get()) GetWorld().Destroy(*parts);
    co_await Engine::Wait(_endGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::Puzzles::MakeSomething

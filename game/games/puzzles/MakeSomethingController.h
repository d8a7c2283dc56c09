#pragma once
// Make a friend: a figure built in steps. Each step shows its shadow (one outline per part) and its parts;
// when every outline of the step is filled the next step comes, and the shown steps stay: the figure grows.
// After the last step the frame leaves, the finished figure waves and the game ends.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/GameController.h"

namespace Quillfin::Games::Commons::Frames {
class VerticalFrame;
}
namespace Quillfin::Games::Commons::Help {
class MovingHelp;
}
namespace Quillfin::Animation {
class GameCharacter;
}

namespace Quillfin::Games::Puzzles::MakeSomething {

/// One step: the outlines (children of Shadow, each tagged like its part) and the parts themselves.
struct MakeSomethingStep {
    Engine::Ref<Engine::GameObject> Shadow;
    Engine::Ref<Engine::GameObject> Part;

    void VisitFields(Engine::FieldVisitor& v);
};

class MakeSomethingController : public Commons::GameController {
public:
    /// Seconds before the first step is shown.
    static constexpr float FirstStepWaiting = 0.75f;

    /// A part was placed: the hint moves on, or the next step comes once the shadow is empty.
    void Next() override;

    const std::vector<MakeSomethingStep>& StepsLeft() const { return _stepsLeft; }
    /// The step on screen, or null.
    const MakeSomethingStep* CurrentStep() const { return _hasCurrentStep ? &_currentStep : nullptr; }
    bool Ending() const { return _ending; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    /// The frame leaves, the figure shows, the parts go; EndGame() after _endGameWaiting.
    virtual Engine::Routine EndGameRoutine();

private:
    Engine::Routine FirstStep();
    void NewStep();
    void AimHint();
    /// Outlines still waiting for their part (not being destroyed).
    static int EmptyOutlines(const Engine::GameObject& shadow);

    std::vector<MakeSomethingStep> _steps;
    Engine::Ref<Engine::GameObject> _parts;
    Engine::Ref<Commons::Frames::VerticalFrame> _frame;
    Engine::Ref<Commons::Help::MovingHelp> _help;
    Engine::Ref<Animation::GameCharacter> _finalImage;
    float _endGameWaiting = 4;

    std::vector<MakeSomethingStep> _stepsLeft;
    MakeSomethingStep _currentStep;
    bool _hasCurrentStep = false;
    bool _ending = false;
};

}  // namespace Quillfin::Games::Puzzles::MakeSomething

#pragma once
// A fixed sequence of drawings already placed in the scene, one after another; after the last the round is
// won.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/games/commons/GameController.h"

namespace Quillfin::Games::DrawPoints {

class DrawPointsMainController : public Commons::GameController {
public:
    /// Seconds the finished step stays, for its animation, after the next is shown.
    static constexpr float EndStepAnimationDuration = 7.0f;

    /// The shown drawing is done: the next is shown, or the game is won after the last.
    void Next() override;

    int StepIndex() const { return _stepIndex; }
    const std::vector<Engine::Ref<Engine::GameObject>>& Steps() const { return _steps; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _steps;
    int _stepIndex = -1;
};

}  // namespace Quillfin::Games::DrawPoints

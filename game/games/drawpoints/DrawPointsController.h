#pragma once
// One connect-the-dots drawing: its chains, drawn one after another, each in one stroke from its first dot
// to its last; when the last is done the finished drawing appears and the scene's game moves on.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/commons/PathHelp.h"
#include "game/games/drawpoints/DrawPoint.h"

namespace Quillfin::Games::DrawPoints {

/// Not a game controller: it calls Next() of the scene's game controller when its drawing is done.
class DrawPointsController : public Engine::Component {
public:
    /// Seconds between the dots vanishing and the next step.
    static constexpr float WaitUntilNextStep = 2.5f;

    /// The dots of the chain that starts at `first`, in order; the walk stops at a dot seen before, so a
    /// chain that loops back on itself ends there.
    static std::vector<DrawPoint*> Chain(DrawPoint* first);

    /// A finger went down on the current dot.
    void OnTouchDownAction(Engine::Vec3 touchPosition);
    /// The finger moved; true when it completed the chain (the next chain is then current).
    bool OnTouchMoveAction(Engine::Vec3 touchPosition);
    /// The finger left before the chain was complete: the fixed segments stay, the current dot blinks again.
    void OnTouchUpAction();
    /// Fires the finished drawing's "Move" while it is shown.
    void MoveResult();
    /// The finished drawing's object, or null.
    Engine::GameObject* GetResult() const;
    /// The collider of the dot to start from, or null.
    Engine::Collider2D* GetCurrentPointCollider() const;

    DrawPoint* CurrentPoint() const { return _currentPoint.Get(); }
    int StepIndex() const { return _stepIndex; }
    const std::vector<Engine::Ref<DrawPoint>>& Steps() const { return _steps; }
    /// Every chain is drawn.
    bool Done() const { return _ended; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void Next();
    Engine::Routine ShowPathRoutine(Engine::Ref<DrawPoint> first);
    Engine::Routine EndGameRoutine();

    std::vector<Engine::Ref<DrawPoint>> _steps;
    Engine::Ref<Engine::Animator> _result;
    bool _destroyInstantly = true;
    Audio::AudioIdentifier _endDrawingAudio = Audio::AudioIdentifier::None;
    Engine::Ref<DrawPoint> _currentPoint;
    Engine::Ref<Commons::Help::PathHelp> _help;
    int _stepIndex = -1;
    bool _ended = false;
    Engine::RoutineHandle _showPath;
};

/// True when `collider` is one of the colliders at `point`: where dots overlap, the one asked for wins.
bool ColliderAt(Engine::Vec3 point, const Engine::Collider2D* collider);

}  // namespace Quillfin::Games::DrawPoints

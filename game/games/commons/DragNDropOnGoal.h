#pragma once
// A piece with a start position and a goal: released on its goal it stays there and its game is told;
// released anywhere else it goes back to its start.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/games/commons/DragNDrop.h"

namespace Quillfin::Games::Commons::Help {
class MovingHelp;
}

namespace Quillfin::Games::Commons::Gameplay::DragAndDrop {

/// At rest at StartPosition, held by a finger, or placed (OnGoal). The goal test is made at release only:
/// whatever the subclass recorded in Goal at that moment. Drives the scene's moving hint when CanUseHelp.
class DragNDropOnGoal : public DragNDrop {
public:
    /// Where the item returns when released off its goal (world units); recorded at start-up.
    Engine::Vec3 StartPosition{};
    /// The goal the item is on now; set and cleared by the subclass's goal test.
    Engine::Ref<Engine::GameObject> Goal;
    /// The item has been placed on its goal.
    bool OnGoal = false;

    void OnTouchDownAction(Engine::Vec3 touchPosition) override;
    void OnTouchUpAction() override;
    void OnTouchMoveAction(Engine::Vec3 touchPosition) override;

protected:
    /// Sets CanUseHelp to false; a subclass that wants the hint sets it to true in its own Awake.
    void Awake() override;
    /// Records the start position and looks up the hint.
    void Start() override;

    /// Released off its goal: back to the start, and the hint's idle timer starts over.
    virtual void OnResetAction();
    /// Subclass extension of the reset.
    virtual void OnResetAdditionalAction() {}
    /// Subclass extension of the touch-down.
    virtual void OnTouchDownAdditionalAction() {}
    /// Puts the item back at StartPosition at once, unless it is placed.
    virtual void MoveToStartPosition();
    /// Released on its goal: OnGoal becomes true. Subclasses snap, call Next() and disable the item.
    virtual void OnGoalAction();
    /// Silent once the item is placed.
    void PlayAudio(Audio::AudioIdentifier soundEffect) override;

    /// Help <- the MovingHelp on the object tagged "Help", when CanUseHelp.
    void InitializeHelp();

    /// The item drives the scene's moving hint.
    bool CanUseHelp() const { return _canUseHelp; }
    void SetCanUseHelp(bool canUseHelp) { _canUseHelp = canUseHelp; }

    /// The hint this item drives; may be empty.
    Engine::Ref<Commons::Help::MovingHelp> Help;

private:
    bool _canUseHelp = false;
};

}  // namespace Quillfin::Games::Commons::Gameplay::DragAndDrop

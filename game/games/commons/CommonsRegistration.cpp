/*
 * Binds the names used in scene files to the component classes behind them, and binds chosen
 * methods so that action lists can call them by name. The type is registered first and its methods
 * follow. The strings are the contract with the scenes: a class can be renamed freely in code, but
 * changing its string breaks the scenes that use it.
 */
#include "game/games/commons/CommonsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/games/commons/BlinkNDisappear.h"
#include "game/games/commons/Bubble.h"
#include "game/games/commons/DragAndDropPlayer.h"
#include "game/games/commons/FollowPlayer.h"
#include "game/games/commons/FollowPlayerX.h"
#include "game/games/commons/Frame.h"
#include "game/games/commons/GameCharacter.h"
#include "game/games/commons/MoveAnimation.h"
#include "game/games/commons/MoveLeftOrRight.h"
#include "game/games/commons/MoveLeftOrRightWithBounds.h"
#include "game/games/commons/MoveToPointHandler.h"
#include "game/games/commons/MoveUpOrDown.h"
#include "game/games/commons/MovingHelp.h"
#include "game/games/commons/OnCollisionWithTag.h"
#include "game/games/commons/PathHelp.h"
#include "game/games/commons/PlayArea.h"
#include "game/games/commons/SpriteChild.h"
#include "game/games/commons/StaticHelp.h"
#include "game/games/commons/VerticalFrame.h"
#include "game/games/commons/WrongAnswer.h"

namespace Quillfin::Games::Commons {

void RegisterCommonsComponents(Engine::ComponentRegistry& registry) {
    using namespace Gameplay::DragAndDrop;
    // No draggable piece is registered here: the player works with whatever DragNDrop it finds on
    // the touched collider's object, so concrete pieces can be subclasses.
    registry.Register<DragAndDropPlayer>("DragAndDropPlayer");
    registry.Register<OnCollisionWithTag>("OnCollisionWithTag");

    registry.Register<Help::MovingHelp>("MovingHelp");
    registry.Register<Help::StaticHelp>("StaticHelp");
    registry.Register<Help::PathHelp>("PathHelp");
    registry.Register<PlayArea>("PlayArea");
    // DragNDropOnGoal calls this same method directly in code; the binding lets a scene's action
    // list interrupt the hint as well.
    registry.Method<Help::MovingHelp>("InterruptTimer", &Help::MovingHelp::InterruptTimer);
    registry.Method<Help::StaticHelp>("InterruptTimer", &Help::StaticHelp::InterruptTimer);
    registry.Method<Help::PathHelp>("ResetPath", &Help::PathHelp::ResetPath);

    using namespace Movement;
    registry.Register<MoveLeftOrRight>("MoveLeftOrRight");
    registry.Register<MoveLeftOrRightWithBounds>("MoveLeftOrRightWithBounds");
    registry.Register<MoveUpOrDown>("MoveUpOrDown");
    registry.Register<MoveToPointHandler>("MoveToPointHandler");
    registry.Method<MoveUpOrDown>("SetSpeed", &MoveUpOrDown::SetSpeed);
    registry.Method<MoveToPointHandler>("UpdateSpeed", &MoveToPointHandler::UpdateSpeed);
    // Neither follower has a bound method, as both find the player at start-up and then run from
    // Update alone.
    registry.Register<FollowPlayer>("FollowPlayer");
    registry.Register<FollowPlayerX>("FollowPlayerX");

    registry.Register<Frames::Frame>("Frame");
    registry.Register<Frames::VerticalFrame>("VerticalFrame");
    // The bound call only starts the closing; the shrinking itself happens in Frame's Update over
    // the following frames.
    registry.Method<Frames::Frame>("Disappear", &Frames::Frame::Disappear);
    registry.Method<Frames::VerticalFrame>("Disappear", &Frames::VerticalFrame::Disappear);

    using namespace Quillfin::Animation;
    registry.Register<GameCharacter>("GameCharacter");
    // The cast picks the version that takes a bool. The bare name of an overloaded method does not
    // tell a template which pointer is meant.
    registry.Method<GameCharacter>("TriggerHappyAnimation", static_cast<void (GameCharacter::*)(bool)>(
                                                                &GameCharacter::TriggerHappyAnimation));
    registry.Method<GameCharacter>("TriggerHappyAnimationWithLock",
                                   &GameCharacter::TriggerHappyAnimationWithLock);
    registry.Method<GameCharacter>("TriggerSadAnimation", &GameCharacter::TriggerSadAnimation);
    registry.Method<GameCharacter>("NotifyEndOfAnimation", &GameCharacter::NotifyEndOfAnimation);
    registry.Method<GameCharacter>("EndGame", &GameCharacter::EndGame);
    registry.Register<BlinkNDisappear>("BlinkNDisappear");
    registry.Method<BlinkNDisappear>("Appear", &BlinkNDisappear::Appear);
    registry.Method<BlinkNDisappear>("Disappear", &BlinkNDisappear::Disappear);
    // Unlike Appear and Disappear, this one takes an argument, so the caller must supply the
    // flag's value.
    registry.Method<BlinkNDisappear>("Blink", &BlinkNDisappear::Blink);
    registry.Register<MoveAnimation>("MoveAnimation");
    // Lets a scene fire "Move" on demand, which is the only way to start it by name when
    // _alwaysAnimate is false.
    registry.Method<MoveAnimation>("PlayMoveAnimation", &MoveAnimation::PlayMoveAnimation);
    registry.Register<WrongAnswer>("WrongAnswer");
    registry.Method<WrongAnswer>("Play", &WrongAnswer::Play);

    // Bound without methods: Bubble looks for this component on the picture it has copied and sets
    // the scale from code.
    registry.Register<SpriteChild>("SpriteChild");

    // The mermaid's speech bubble: the card games and the colouring models show pictures in it.
    using TheRightPicture::Bubble;
    registry.Register<Bubble>("Bubble");
    // ShowPicture stays out of the bindings; it takes a picture object and returns the copy, so it
    // is called from code.
    registry.Method<Bubble>("Appear", &Bubble::Appear);
    registry.Method<Bubble>("Disappear", &Bubble::Disappear);
}

}  // namespace Quillfin::Games::Commons

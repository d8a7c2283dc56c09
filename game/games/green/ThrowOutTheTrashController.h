#pragma once
// "ThrowOutTheTrash": pieces of trash drop into the sea and the child drags each into the green bin; when
// the sea is clean the bin and the kelp leave and the creatures cheer.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/GameCharacter.h"
#include "game/games/commons/GameController.h"

namespace Quillfin::Games::Commons::Help {
class MovingHelp;
}

namespace Quillfin::Games::Green::ThrowOutTheTrash {

class Trash;
class TrashCan;

/// One piece per point while pictures last (no picture twice); the opening drops them one by one, then
/// lets them be dragged. The game ends, once, when the last piece is in the bin.
class ThrowOutTheTrashController : public Commons::GameController {
public:
    static constexpr float InitializationDelay = 0.5f;
    static constexpr float MaxAngle = 360.0f;
    static constexpr float EndGameAnimation = 1.0f;
    static constexpr float EndGameWaiting = 2.5f;

    /// A piece went into the bin.
    void Next(Trash& trash);
    /// Pieces report through Next(Trash&).
    void Next() override {}

    const std::vector<Engine::Ref<Trash>>& TrashLeft() const { return _trash; }
    /// The whole opening has run: the pieces may be dragged.
    bool Ready() const { return _ready; }
    bool Ending() const { return _ending; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void InstantiateTrash();
    void InvokeMethodOnCharacters(void (Animation::GameCharacter::*method)());
    void UpdateHelpStartPosition();
    Engine::Routine InitializationRoutine();
    Engine::Routine EndGameRoutine();

    std::vector<Engine::Vec3> _positions;
    Engine::Ref<Engine::GameObject> _trashTemplate;
    std::vector<Engine::SpriteAsset> _trashSprites;
    std::vector<Engine::Ref<Animation::GameCharacter>> _characters;
    Engine::Ref<Engine::Animator> _greenWall;
    Engine::Ref<TrashCan> _trashcan;
    Engine::Ref<Commons::Help::MovingHelp> _help;

    std::vector<Engine::Ref<Trash>> _trash;
    bool _ready = false;
    bool _ending = false;
};

}  // namespace Quillfin::Games::Green::ThrowOutTheTrash

#pragma once
// A piece of trash of "ThrowOutTheTrash": it drops into the sea, tilted, and belongs in the bin.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/GrabItem.h"

namespace Quillfin::Games::Green::ThrowOutTheTrash {

class ThrowOutTheTrashController;
class TrashCan;

/// Its goal is the object tagged "Player" it touches (the bin), whatever the piece's own tag. Not
/// draggable until the game says so; drives the moving hint.
class Trash : public Commons::Gameplay::DragAndDrop::GrabItem {
public:
    static constexpr float InitializationDuration = 1.0f;

    /// Runs the drop: "Drop" on its animator, and the splash a second later.
    void Initialize();
    /// Turns the picture (not the piece, whose collider stays as it is) by `rotation` degrees.
    void SetRotation(float rotation);
    void SetPicture(const Engine::SpriteAsset& sprite);

    Engine::SpriteRenderer* Picture() const { return _picture.Get(); }
    TrashCan* Can() const { return _trashcan.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnContactStay(const Engine::Collision2D& collision) override;
    void OnContactExit(const Engine::Collision2D& collision) override;
    void OnGoalAction() override;

private:
    Engine::Routine DropRoutine();

    Engine::Ref<Engine::SpriteRenderer> _picture;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<ThrowOutTheTrashController> _gameController;
    Engine::Ref<TrashCan> _trashcan;
};

}  // namespace Quillfin::Games::Green::ThrowOutTheTrash

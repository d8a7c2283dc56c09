#pragma once
// A decoration the child hangs on the tree: released near the tree its hooks snap onto it and it swings;
// released elsewhere it goes back to its place.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/games/commons/DragNDropOnGoal.h"

namespace Engine {
class Collider2D;
}

namespace Quillfin::Games::Decorate {

class DecorateController;
class DecorationHook;

/// Hung when, after the snapping, every hook is on the tree (the collider of the object tagged "Goal"):
/// Goal is then the tree, until the decoration's next release. It never becomes OnGoal: a hung decoration
/// can be taken off again, and each hanging tells the game anew. Holds its own depth while held.
class Decoration : public Commons::Gameplay::DragAndDrop::DragNDropOnGoal {
public:
    /// Farthest a hook may be from the tree and still snap onto it (world units).
    static constexpr float MaxDistanceToGoal = 0.5f;

    /// A finger holds it now.
    bool Held() const { return _held; }
    /// It hangs on the tree (its last release hung it).
    bool Hung() const { return static_cast<bool>(Goal); }
    const std::vector<Engine::Ref<DecorationHook>>& Hooks() const { return _hooks; }

    void OnTouchUpAction() override;
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnTouchDownAdditionalAction() override;
    void OnGoalAction() override;

private:
    /// Moves the decoration so that each hook near the tree rests on it, hook after hook.
    void SnapHooks(const Engine::Collider2D& tree);

    std::vector<Engine::Ref<DecorationHook>> _hooks;
    Engine::Ref<Engine::Collider2D> _goal;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<DecorateController> _gameController;
    bool _held = false;
};

}  // namespace Quillfin::Games::Decorate

/*
 * Decides at each release whether a decoration hangs. The hooks first pull it onto the tree, then
 * all are tested, and Goal is set only if they all pass; the base class's release action runs
 * last, on that result. A successful hanging starts the swing and tells the controller, which
 * reads Hung() and Held() back from here.
 */
#include "game/games/decorate/Decoration.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "game/games/decorate/DecorateController.h"
#include "game/games/decorate/DecorationHook.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::Decorate {

namespace {
constexpr const char* kMove = "Move";
}

void Decoration::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_hooks", _hooks);
    v.State("_goal", _goal);
    v.State("Goal", Goal);
    v.State("StartPosition", StartPosition);
    v.State("Held", _held);
    v.State("MaxDistanceToGoal", MaxDistanceToGoal);
}

void Decoration::Start() {
    DragNDropOnGoal::Start();
    _animator = GetGameObject().GetComponentInChildren<Engine::Animator>(true);
    _gameController = Utils::ObjectsHelper::GetGameController<DecorateController>();
    _goal = Utils::ObjectsHelper::GetObject<Engine::Collider2D>(Utils::Tags::Goal);
    // Held, it keeps its own depth: the decorations never pass in front of one another.
    SetZGrabPosition(StartPosition.z);
}

// The flag keeps the controller from ending the game while a finger is down, since Goal still
// holds the tree from an earlier hanging.
void Decoration::OnTouchDownAdditionalAction() {
    _held = true;
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(kMove, false);
}

// Positions are read afresh for each hook, because every shift moves the whole decoration and its
// other hooks with it. A garland's second hook may thus pull the first off the outline, which is
// why the caller tests them all afterwards. A hook already inside the tree gives a shift of zero.
void Decoration::SnapHooks(const Engine::Collider2D& tree) {
    Engine::Transform& transform = GetTransform();
    for (const auto& ref : _hooks) {
        const DecorationHook* hook = ref.Get();
        if (!hook) continue;
        const Engine::Vec3 at = hook->GetTransform().Position();
        const Engine::Vec3 closest = hook->GetClosestPoint(&tree);
        const float dx = closest.x - at.x, dy = closest.y - at.y;
        if (dx * dx + dy * dy > MaxDistanceToGoal * MaxDistanceToGoal) continue;
        const Engine::Vec3 p = transform.Position();
        transform.SetPosition({p.x + dx, p.y + dy, p.z});
    }
}

void Decoration::OnTouchUpAction() {
    _held = false;
    // Cleared first, so a decoration taken off and dropped elsewhere does not stay hung.
    Goal = nullptr;
    if (const Engine::Collider2D* tree = _goal.Get()) {
        SnapHooks(*tree);
        bool onTree = true;
        for (const auto& ref : _hooks)
            if (const DecorationHook* hook = ref.Get(); !hook || !hook->IsOnGoal(tree)) onTree = false;
        if (onTree) Goal = Engine::Ref<Engine::GameObject>(tree->GetGameObject());
    }
    DragNDropOnGoal::OnTouchUpAction();
}

void Decoration::OnGoalAction() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(kMove, true);
    if (DecorateController* game = _gameController.Get()) game->Next();
}

}  // namespace Quillfin::Games::Decorate

/*
 * Pointer events move a box here, and contact events colour a goal. BuildDragDemo creates the
 * camera, the goal, the box and an object with a DemoDragPlayer, which writes the pointer's world
 * position into the held object's transform. The physics step then sees the moved collider and
 * calls the stay handlers of GoalLamp, which stamp the frame number. LateUpdate compares that
 * stamp with the current frame and picks the colour. Player and lamp hold no reference to each
 * other: they meet through colliders alone.
 */
#include "engine/physics/demo/DragDemoScene.h"

#include <array>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/input/TouchPlayerBinding.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

namespace {

/// Holds whatever draggable collider a finger began on, and moves it with the finger, in front of the rest.
class DemoDragPlayer : public Component, public TouchPlayerBinding {
public:
    void OnMouseInteraction(const PointerEventData& e) override { Handle(e); }
    void OnTouch0Interaction(const PointerEventData& e) override { Handle(e); }
    void OnTouch1Interaction(const PointerEventData& e) override { Handle(e); }
    void OnTouch2Interaction(const PointerEventData& e) override { Handle(e); }

private:
    void Handle(const PointerEventData& e) {
        // Each finger has its own slot, so two fingers can drag two objects at once. The array has
        // three slots, so finger must be 0, 1 or 2.
        Ref<GameObject>& held = _held[static_cast<size_t>(e.finger)];
        if (e.phase == PointerPhase::Began && !held) {
            auto* physics = GetWorld().GetSystem<PhysicsSystem>();
            Collider2D* hit = physics ? physics->OverlapPoint(e.world.XY()) : nullptr;
            if (hit && hit->GetGameObject().CompareTag("Player")) held = &hit->GetGameObject();
        }
        // Runs for the Began event too, so the object's centre jumps to the pointer at once. The z
        // of -0.1 puts it nearer the camera than the goal at z 0.
        if (GameObject* piece = held.Get()) piece->GetTransform().SetPosition({e.world.x, e.world.y, -0.1f});
        // Released after the move above, so the position of the last event still counts.
        if (e.IsEnd()) held.Reset();
    }
    std::array<Ref<GameObject>, 3> _held;
};

}  // namespace

long long GoalLamp::FrameNow() const {
    return GetWorld().FrameCount();
}

void GoalLamp::LateUpdate() {
    // Stays arrive after this frame's step, before Update; a frame without one means nothing touches.
    const bool lit = _touchedFrame == FrameNow();
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetColor(lit ? kLit : kDim);
    if (lit != _lit) {
        _lit = lit;
        ++_changes;
        std::printf("frame %lld: goal %s\n", FrameNow(), lit ? "lit" : "dark");
        std::fflush(stdout);
    }
}

std::filesystem::path DragDemoAssetsDir() {
    return std::filesystem::path(MOSSARIA_SOURCE_DIR) / "engine/physics/demo/assets";
}

void BuildDragDemo(World& world) {
    GameObject& eye = world.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();

    GameObject& goal = world.CreateObject("goal");
    goal.AddComponent<SpriteRenderer>(SpriteAsset{"demo/goal"}, GoalLamp::kDim);
    goal.GetTransform().SetPosition({2, 0, 0});
    goal.AddComponent<BoxCollider2D>().SetSize({2, 2});
    goal.AddComponent<GoalLamp>();

    GameObject& box = world.CreateObject("box");
    // Handle picks up only objects with this tag; the goal has none, so a press on it holds
    // nothing.
    box.SetTag("Player");
    box.GetTransform().SetPosition({-3, 0, 0});
    box.AddComponent<SpriteRenderer>(SpriteAsset{"demo/box"});
    // The box spans x -3.6 to -2.4 and the goal 1 to 3, so they start apart and meet once the
    // box's centre reaches 0.4.
    box.AddComponent<BoxCollider2D>().SetSize({1.2f, 1.2f});

    world.CreateObject("player").AddComponent<DemoDragPlayer>();
}

}  // namespace Engine

#pragma once
// A friend floating up among the bubbles: it cheers when touched and counts nothing.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/games/bubbles/BubbleElement.h"

namespace Quillfin::Games::ExplodeBubbles {

class BubbleCharacter : public BubbleElement {
public:
    float MaxSpeed() const override { return 3.0f; }
    float MinSpeed() const override { return 1.0f; }

    /// Fires "Happy" and plays "BubbleTouch".
    void OnPointerDown(const Engine::PointerEventData& e) override;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    /// Comes back from below.
    void ActionIfOutOfBounds() override { Restart(); }

private:
    void Restart();

    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Quillfin::Games::ExplodeBubbles

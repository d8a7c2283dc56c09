#pragma once
// The mermaid's speech bubble: it pops in and out, and holds the picture the child looks for.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quillfin::Games::TheRightPicture {

/// On the bubble object; the pictures shown hang from `_bigBubbleBone`, so they follow its animation.
class Bubble : public Engine::Component {
public:
    /// Fire "Appear" / "Disappear" when the bubble has an animator.
    void Appear();
    void Disappear();
    /// The bone pictures are attached to, or null when the scene has none.
    Engine::GameObject* GetPictureParent() const { return _bigBubbleBone.Get(); }
    /// A copy of `picture` hung from the bone at its position, its SpriteChild scaled by `ratio`; with
    /// `keepRotation` it keeps the picture's rotation, else it stands upright. Null without a bone. The
    /// copy's own "Disappear" animation is what removes it.
    Engine::GameObject* ShowPicture(const Engine::GameObject& picture, float ratio, bool keepRotation);

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    // At Start, not Awake: the animator takes its controller when enabled, which would drop an earlier
    // trigger.
    void Start() override;

private:
    Engine::Ref<Engine::GameObject> _bigBubbleBone;
    bool _appearOnCreate = true;
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Quillfin::Games::TheRightPicture

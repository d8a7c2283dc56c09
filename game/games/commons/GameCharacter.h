#pragma once
// A character of a game scene that cheers when touched once the game is won (or from the start).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudioIdentifier.h"

namespace Quillfin::Animation {

/// Needs a collider for touches. With `_lockOnAnimation` a cheer blocks further cheers until its animator
/// state is left (the NotifyGameCharacterAfterAnimation hook calls NotifyEndOfAnimation).
class GameCharacter : public Engine::Component {
public:
    /// A pointer began on the character's collider.
    void OnPointerDown(const Engine::PointerEventData&) override { OnPointerDown(); }
    /// A touch: a cheer with its sound, once touchable (locked or not as configured).
    void OnPointerDown();
    /// Fires "Happy", without a sound.
    void TriggerHappyAnimation();
    /// Fires "Happy"; with `soundEffect`, plays `_audioToPlay` (the scene's audio first).
    void TriggerHappyAnimation(bool soundEffect);
    /// As TriggerHappyAnimation unless a locked cheer is playing.
    void TriggerHappyAnimationWithLock(bool soundEffect);
    /// The locked cheer is over.
    void NotifyEndOfAnimation();
    /// Fires "Sad".
    void TriggerSadAnimation();
    /// The game is won: the character becomes touchable.
    void EndGame();

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_alwaysAnimate", _alwaysAnimate);
        v.Field("_lockOnAnimation", _lockOnAnimation);
        v.Field("_audioToPlay", _audioToPlay);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    /// The character's animator; may be empty.
    Engine::Ref<Engine::Animator> CharAnimator;

private:
    void Fire(std::string_view trigger);

    bool _alwaysAnimate = false;
    bool _lockOnAnimation = false;
    Audio::AudioIdentifier _audioToPlay = Audio::AudioIdentifier::BubbleTouch;
    bool _gameOver = false;
    bool _animating = false;
};

}  // namespace Quillfin::Animation

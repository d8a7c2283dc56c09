#pragma once
// A card on the sea floor: a picture on its face, shown or hidden, shaken when wrong, turned over in a
// burst of particles when right. A card never judges itself: a touch hands it to the scene's card game,
// which calls back the operations that fit its rules.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioIdentifier.h"

namespace Quillfin::Games::TheRightPicture::Cards {

class CardsController;

/// Base of the six card variants. `Turned` is the one-way guard: once set (by a turn or Disappear) the card
/// ignores every touch, show, hide, select, wrong answer and second turn, and its collider stops catching
/// touches, so a new card laid on its place gets them while it finishes.
class Card : public Engine::Component {
public:
    /// From the "Initialize" trigger to the BubbleExploding sound, in seconds.
    static constexpr float CardDownDelay = 0.8f;
    /// Length of the wrong-answer animation, in seconds.
    static constexpr float WrongDuration = 1.34f;
    /// From the "Turn" trigger to the particles and the turn sound, in seconds.
    static constexpr float TurnSoundEffectDelay = 0.25f;
    /// Length of the turn animation, in seconds.
    static constexpr float TurnAnimationDuration = 2.0f;
    /// Delay of a card's destruction after it turned or disappeared, in seconds.
    static constexpr float DestroyDelay = 2.0f;

    /// Copied from the card data when the card is created.
    Audio::AudioIdentifier AudioIdentifier = Audio::AudioIdentifier::None;

    /// The child object that shows the picture (it carries a SpriteChild); may be null.
    Engine::GameObject* GetPictureObject() const { return Picture.Get(); }
    bool IsTurned() const { return Turned; }
    bool IsWrongInProgress() const { return WrongInProgress; }

    /// Fire "Show" / "Hide" unless the card is turned.
    void ShowCard();
    void HideCard();
    /// Starts the wrong-answer sequence and returns at once.
    void Wrong();
    /// A card that was not the answer leaves: "Disappear", destroyed DestroyDelay later. Once only.
    void Disappear();
    /// The entrance: "Initialize", then BubbleExploding CardDownDelay later.
    void InitializeCardPhase1();
    /// The variant's second entrance step (the couples and memory games).
    virtual void InitializeCardPhase2() = 0;
    /// How long phase 2 lasts, in seconds.
    virtual float InitializationPhase2Duration() const;
    /// Starts the variant's turn sequence and returns at once; a turned card does nothing.
    void TurnCard(bool playSoundEffect);
    /// The variant's selection display.
    virtual void SelectCard(bool isSelected) = 0;
    /// The card's part of the game's end; the base does nothing.
    virtual void EndGame() {}

    /// A touch: hands the card to the scene's card game unless it is turned or there is none.
    void OnPointerDown(const Engine::PointerEventData& e) final;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

    /// The wrong-answer sequence of the face-up cards: "WrongAnswer" and its sound, WrongDuration long.
    virtual Engine::Routine WrongRoutine();
    /// The face-down cards' version: the touch sound first, the wrong sound one show duration later.
    Engine::Routine FaceDownWrongRoutine();
    virtual Engine::Routine TurnCardRoutine(bool playSoundEffect) = 0;

    /// Every turn begins here: false when the card had already turned; otherwise marks it turned.
    bool BeginTurn();
    /// Destroys the card's object DestroyDelay from now.
    void DestroyLater();
    void Trigger(std::string_view name);
    void PlayParticles();
    void StopParticles();
    void CallNext();

    Engine::Ref<Engine::Animator> Animator;
    Engine::Ref<Engine::ParticleSystem> Particles;
    Engine::Ref<Engine::GameObject> Picture;
    Engine::Ref<CardsController> GameController;
    bool Turned = false;
    bool WrongInProgress = false;

private:
    void MarkTurned();
};

}  // namespace Quillfin::Games::TheRightPicture::Cards

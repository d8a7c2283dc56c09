/*
 * Runs the life of one pooled bubble. Activation makes it whole and gives it a speed, a press
 * bursts it and reports to the game controller, and leaving the play area deactivates it, which
 * frees it for its pool. A burst hides the sprite but leaves the object active, so the splash can
 * play while it flies on.
 */
#include "game/games/bubbles/Bubble.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/games/bubbles/ExplodeBubblesController.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::ExplodeBubbles {

void Bubble::VisitFields(Engine::FieldVisitor& v) {
    BubbleElement::VisitFields(v);
    v.Field("_bubbleSprite", _bubbleSprite);
    v.Field("_bubbleParticles", _bubbleParticles);
    v.State("Back", Back);
    v.State("_gameController", _gameController);
    v.State("_bubbleExploded", _bubbleExploded);
}

void Bubble::Start() {
    _gameController = Utils::ObjectsHelper::GetGameController<ExplodeBubblesController>();
}

void Bubble::OnEnable() {
    _bubbleExploded = false;
    _activatedFrame = Engine::Time::FrameCount();
    // Upright whichever way it flies: the shine stays where the light is, and the software renderer draws
    // an unturned picture by a plain copy, not a rotated one made anew each frame.
    if (Engine::GameObject* sprite = _bubbleSprite.Get()) {
        sprite->SetActive(true);
        sprite->GetTransform().SetRotation(0);
    }
    _speed = GetRandomSpeed();
}

void Bubble::OnPointerDown(const Engine::PointerEventData&) {
    if (_bubbleExploded || Engine::Time::FrameCount() == _activatedFrame) return;
    _bubbleExploded = true;
    // Called before the shift in depth, so little bubbles start where the whole bubble was: at z
    // 0, while the burst one moves to 0.4. The shift does not add up, because both pools set a new
    // position before they activate a bubble again.
    SpawnNewBubbles();
    Engine::Transform& t = GetTransform();
    Engine::Vec3 p = t.Position();
    p.z += Back;
    t.SetPosition(p);
    if (Engine::GameObject* sprite = _bubbleSprite.Get()) sprite->SetActive(false);
    if (Engine::ParticleSystem* particles = _bubbleParticles.Get()) particles->Play();
    Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::BubbleExploding);
    if (ExplodeBubblesController* game = _gameController.Get()) game->Next();
}

void Bubble::ActionIfOutOfBounds() {
    GetGameObject().SetActive(false);
}

}  // namespace Quillfin::Games::ExplodeBubbles

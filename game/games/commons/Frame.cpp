/*
 * Disappear starts the effects and raises a flag; Update then shrinks the frame until the flag
 * drops again.
 */
#include "game/games/commons/Frame.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/games/commons/GameAudio.h"

namespace Quillfin::Games::Commons::Frames {

void Frame::Start() {
    _sprite = GetComponent<Engine::SpriteRenderer>();
}

void Frame::Disappear() {
    if (_particles) _particles->Play();
    if (_playSoundEffect) GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    _playCinematic = true;
}

void Frame::Update() {
    if (!_playCinematic) return;
    Engine::Transform& transform = GetTransform();
    const Engine::Vec3 scale = transform.LocalScale();
    // Tested before the step, so the last step may land below the limit, and the hiding follows on
    // the next Update.
    if (scale.x > _endScale && scale.y > _endScale) {
        // At speed 1, a frame lasting 0.1 seconds takes a scale of 1 to 0.9.
        const float step = static_cast<float>(GetWorld().DeltaTime()) * _scaleSpeed;
        transform.SetLocalScale({scale.x - step, scale.y - step, scale.z - step});
        return;
    }
    _playCinematic = false;
    if (_particles) _particles->Stop();
    if (_sprite) _sprite->SetEnabled(false);
}

}  // namespace Quillfin::Games::Commons::Frames

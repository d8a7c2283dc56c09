/*
 * Forwards picture, size and tint changes to the renderer of a child object, each call resolving
 * the reference anew and giving up quietly when it is empty.
 */
#include "game/games/commons/SpriteChild.h"

#include "engine/core/Transform.h"

namespace Quillfin::Games::Commons {

void SpriteChild::InitializeSprite(Engine::Vec3 position, Engine::Vec3 scale,
                                   const Engine::SpriteAsset& sprite, Engine::Color color) {
    Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (!renderer) return;
    // The transform changed is the renderer's own, so position and scale count from its parent.
    renderer->GetTransform().SetLocalPosition(position);
    renderer->GetTransform().SetLocalScale(scale);
    renderer->SetSprite(sprite);
    renderer->SetColor(color);
}

Engine::SpriteAsset SpriteChild::GetSprite() const {
    Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    return renderer ? renderer->Sprite() : Engine::SpriteAsset{};
}

void SpriteChild::SetSprite(const Engine::SpriteAsset& sprite) {
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->SetSprite(sprite);
}

void SpriteChild::SetSpriteScale(float ratio) {
    Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (!renderer) return;
    // Scales what is there now, so calls add up: 0.5 twice from a scale of 1 leaves 0.25, and
    // after a ratio of 0 no later ratio brings the size back.
    renderer->GetTransform().SetLocalScale(renderer->GetTransform().LocalScale() * ratio);
}

void SpriteChild::SetSpriteColor(Engine::Color color) {
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->SetColor(color);
}

}  // namespace Quillfin::Games::Commons

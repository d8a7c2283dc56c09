#pragma once
// Holds a sprite drawn by a child object, so a piece can change its picture, size and tint as one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Quillfin::Games::Commons {

/// Every call does nothing (or returns an empty sprite) when `_spriteRenderer` is not set.
class SpriteChild : public Engine::Component {
public:
    /// Sets the child's local position and scale, its sprite and its tint.
    void InitializeSprite(Engine::Vec3 position, Engine::Vec3 scale, const Engine::SpriteAsset& sprite,
                          Engine::Color color);
    Engine::SpriteAsset GetSprite() const;
    void SetSprite(const Engine::SpriteAsset& sprite);
    /// Multiplies the child's local scale by `ratio`.
    void SetSpriteScale(float ratio);
    void SetSpriteColor(Engine::Color color);

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_spriteRenderer", _spriteRenderer); }

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace Quillfin::Games::Commons

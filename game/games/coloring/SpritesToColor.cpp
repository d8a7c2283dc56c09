/*
 * Tints a list of sprites as one and reads the tint back from the first that still resolves,
 * skipping entries whose sprite is gone.
 */
#include "game/games/coloring/SpritesToColor.h"

#include "engine/scene/Fields.h"

namespace Quillfin::Games::Coloring::ColorTheSameWay {

void SpritesToColor::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_spriteRenderers", _spriteRenderers);
}

void SpritesToColor::SetColor(Engine::Color color) {
    for (const Engine::Ref<Engine::SpriteRenderer>& r : _spriteRenderers)
        if (Engine::SpriteRenderer* sprite = r.Get()) sprite->SetColor(color);
}

// Later sprites are not compared, so the answer speaks for the whole set only while their tints
// are equal, as after SetColor.
Engine::Color SpritesToColor::GetColor() const {
    for (const Engine::Ref<Engine::SpriteRenderer>& r : _spriteRenderers)
        if (const Engine::SpriteRenderer* sprite = r.Get()) return sprite->GetColor();
    return Engine::Color::White();
}

}  // namespace Quillfin::Games::Coloring::ColorTheSameWay

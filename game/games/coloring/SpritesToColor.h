#pragma once
// A set of sprites tinted together: a model area, and the base of each blank area.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillfin::Games::Coloring::ColorTheSameWay {

class SpritesToColor : public Engine::Component {
public:
    /// Tints every sprite of the list that still exists.
    void SetColor(Engine::Color color);
    /// The tint of the first sprite (white without one).
    Engine::Color GetColor() const;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteRenderers;
};

}  // namespace Quillfin::Games::Coloring::ColorTheSameWay

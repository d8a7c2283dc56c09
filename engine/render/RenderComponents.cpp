/*
 * Binds the render component classes, and a few of their methods, to string names in a
 * ComponentRegistry. The strings are separate from the C++ identifiers, so renaming a class or
 * method in code leaves its registered name, and data that uses it, unchanged.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PaintController.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<Camera>("Camera");
    registry.Register<TextRenderer>("TextRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<PaintLayer>("PaintLayer");
    registry.Register<PaintController>("PaintController");

    // Methods are bound one by one: ParticleSystem's Play and Stop get names here, while its Emit
    // and Clear do not.
    registry.Method<SpriteRenderer>("SetFlipX", &SpriteRenderer::SetFlipX);
    registry.Method<SpriteRenderer>("SetFlipY", &SpriteRenderer::SetFlipY);
    registry.Method<TextRenderer>("SetText", &TextRenderer::SetText);
    registry.Method<ParticleSystem>("Play", &ParticleSystem::Play);
    registry.Method<ParticleSystem>("Stop", &ParticleSystem::Stop);
    registry.Method<PaintLayer>("SetInputEnabled", &PaintLayer::SetInputEnabled);
    registry.Method<PaintLayer>("SetOpacity", &PaintLayer::SetOpacity);
}

}  // namespace Engine

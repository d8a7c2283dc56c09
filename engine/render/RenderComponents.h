#pragma once
// Registers the render module's component types by name for scene files.

namespace Engine {

class ComponentRegistry;

/// SpriteRenderer, Camera, TextRenderer, LineRenderer, ParticleSystem, PaintLayer, PaintController, and the
/// methods action lists may call on them.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace Engine

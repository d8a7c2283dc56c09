#pragma once
// The card model's component types, for the scene files of every family that plays with cards.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::TheRightPicture::Cards {

/// Registers CardsDataController, the six card variants and Bubble.
void RegisterCardComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::TheRightPicture::Cards

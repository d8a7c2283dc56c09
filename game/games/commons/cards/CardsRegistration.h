#pragma once
// The card model's component types, for the scene files of every family that plays with cards.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::TheRightPicture::Cards {

/// Registers CardsDataController and the six card variants.
void RegisterCardComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::TheRightPicture::Cards

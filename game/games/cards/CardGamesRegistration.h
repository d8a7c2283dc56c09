#pragma once
// The card games' component types, for the scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::TheRightPicture::Cards {

/// Registers the card model's types and the right-card and series controllers.
void RegisterCardGames(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::TheRightPicture::Cards

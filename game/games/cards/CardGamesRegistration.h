#pragma once
// The card games' component types, for the scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::TheRightPicture::Cards {

/// Registers the right-card and series controllers (the card model's types are the framework's).
void RegisterCardGames(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::TheRightPicture::Cards

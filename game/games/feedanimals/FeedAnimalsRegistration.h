#pragma once
// The feeding games' component types, for the scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::FeedAnimals {

/// Registers the two controllers, the crab, the fish, the falling worm and the touch player.
void RegisterFeedAnimalsGames(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::FeedAnimals

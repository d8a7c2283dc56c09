/*
 * Ties the component types of the search games to the names that scene data uses for them.
 */
#include "game/games/search/SearchRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/games/search/HideNSeekController.h"
#include "game/games/search/HideNSeekGoal.h"
#include "game/games/search/MagnifyingGlass.h"
#include "game/games/search/SearchForController.h"
#include "game/games/search/SearchForObject.h"

namespace Quillfin::Games::Search {

void RegisterSearchGames(Engine::ComponentRegistry& registry) {
    // Each string has to stay as the scene files spell it, even when the C++ class is renamed.
    registry.Register<HideNSeek::HideNSeekController>("HideNSeekController");
    registry.Register<HideNSeek::HideNSeekGoal>("HideNSeekGoal");
    registry.Register<HideNSeek::MagnifyingGlass>("MagnifyingGlass");
    registry.Register<SearchFor::SearchForController>("SearchForController");
    registry.Register<SearchFor::SearchForObject>("SearchForObject");
}

}  // namespace Quillfin::Games::Search

/*
 * Ties each component class of the feeding games to the string the registry knows it by.
 */
#include "game/games/feedanimals/FeedAnimalsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/games/feedanimals/Crab.h"
#include "game/games/feedanimals/FallingWorm.h"
#include "game/games/feedanimals/FeedAnimalsPlayer.h"
#include "game/games/feedanimals/FeedTheCrabController.h"
#include "game/games/feedanimals/FeedTheFishController.h"
#include "game/games/feedanimals/Fish.h"

namespace Quillfin::Games::FeedAnimals {

void RegisterFeedAnimalsGames(Engine::ComponentRegistry& registry) {
    // Each string is a key written out apart from the class name: renaming a class leaves it as it
    // was, while changing the string breaks scene data that still uses the old one.
    registry.Register<FeedTheCrabController>("FeedTheCrabController");
    registry.Register<FeedTheFishController>("FeedTheFishController");
    registry.Register<Crab>("Crab");
    registry.Register<Fish>("Fish");
    registry.Register<FallingWorm>("FallingWorm");
    registry.Register<FeedAnimalsPlayer>("FeedAnimalsPlayer");
}

}  // namespace Quillfin::Games::FeedAnimals

/*
 * Ties the type names used in scene files to the card data list and the card variant classes.
 */
#include "game/games/commons/cards/CardsRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/games/commons/cards/CardsDataController.h"
#include "game/games/commons/cards/CoupleCard.h"
#include "game/games/commons/cards/MemoryCard.h"
#include "game/games/commons/cards/MemoryRightCard.h"
#include "game/games/commons/cards/RelayRaceCard.h"
#include "game/games/commons/cards/RightCard.h"
#include "game/games/commons/cards/SeriesCard.h"

namespace Quillfin::Games::TheRightPicture::Cards {

// The variant names are the strings IsCardVariant compares, so a new variant must be added there
// as well, or the asset check will not count it on a template.
void RegisterCardComponents(Engine::ComponentRegistry& registry) {
    registry.Register<CardsDataController>("CardsDataController");
    registry.Register<CoupleCard>("CoupleCard");
    registry.Register<MemoryCard>("MemoryCard");
    registry.Register<MemoryRightCard>("MemoryRightCard");
    registry.Register<RightCard>("RightCard");
    registry.Register<SeriesCard>("SeriesCard");
    registry.Register<RelayRaceCard>("RelayRaceCard");
}

}  // namespace Quillfin::Games::TheRightPicture::Cards

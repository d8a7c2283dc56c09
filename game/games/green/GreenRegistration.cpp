/*
 * Ties the component classes of both green games to the names the registry knows them by. OilWiper
 * has no entry because it is a plain member of CleanTheOilController, not a component.
 */
#include "game/games/green/GreenRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/games/green/CleanTheOilCharacter.h"
#include "game/games/green/CleanTheOilController.h"
#include "game/games/green/InvokeAfterAnimation.h"
#include "game/games/green/OilCollider.h"
#include "game/games/green/ThrowOutTheTrashController.h"
#include "game/games/green/Trash.h"
#include "game/games/green/TrashCan.h"

namespace Quillfin::Games::Green {

void RegisterGreenGames(Engine::ComponentRegistry& registry) {
    // The string is separate from the C++ name: a class can be renamed or moved while scene files
    // keep using the same string.
    registry.Register<CleanTheOil::CleanTheOilController>("CleanTheOilController");
    registry.Register<CleanTheOil::OilCollider>("OilCollider");
    registry.Register<CleanTheOil::CleanTheOilCharacter>("CleanTheOilCharacter");
    registry.Register<CleanTheOil::InvokeAfterAnimation>("InvokeAfterAnimation");
    registry.Register<ThrowOutTheTrash::ThrowOutTheTrashController>("ThrowOutTheTrashController");
    registry.Register<ThrowOutTheTrash::Trash>("Trash");
    registry.Register<ThrowOutTheTrash::TrashCan>("TrashCan");
}

}  // namespace Quillfin::Games::Green

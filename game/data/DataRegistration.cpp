/*
 * Binds the DataController type to the string "DataController" in the registry the caller passes
 * in.
 */
#include "game/data/DataRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/data/DataController.h"

namespace Quillfin::Data {

void RegisterDataComponents(Engine::ComponentRegistry& registry) {
    registry.Register<DataController>("DataController");
}

}  // namespace Quillfin::Data

/*
 * Ties the component types of the shape games to the names that scene files give as "type".
 */
#include "game/games/shapes/ShapesRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/games/shapes/Goal.h"
#include "game/games/shapes/Shape.h"
#include "game/games/shapes/TheRightColorController.h"
#include "game/games/shapes/TheRightShapeController.h"
#include "game/games/shapes/TheRightSizeController.h"

namespace Quillfin::Games::Shapes {

void RegisterShapeGames(Engine::ComponentRegistry& registry) {
    // ShapeGameController has no entry because its InstantiateShape() is pure virtual: only the
    // games derived from it can be created.
    registry.Register<Shapes::TheRightColorController>("TheRightColorController");
    registry.Register<Shapes::TheRightShapeController>("TheRightShapeController");
    registry.Register<Shapes::TheRightSizeController>("TheRightSizeController");
    registry.Register<Shapes::Shape>("Shape");
    registry.Register<Shapes::Goal>("Goal");
}

}  // namespace Quillfin::Games::Shapes

#include "game/games/bubbles/BubblesRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/games/bubbles/BigBubble.h"
#include "game/games/bubbles/Bubble.h"
#include "game/games/bubbles/BubbleCharacter.h"
#include "game/games/bubbles/ExplodeBubblesController.h"

namespace Quillfin::Games::ExplodeBubbles {

void RegisterBubblesGame(Engine::ComponentRegistry& registry) {
    registry.Register<ExplodeBubblesController>("ExplodeBubblesController");
    // "Bubble" is the cards' speech bubble; this one carries its game's name.
    registry.Register<Bubble>("ExplodeBubblesBubble");
    registry.Register<BigBubble>("BigBubble");
    registry.Register<BubbleCharacter>("BubbleCharacter");
}

}  // namespace Quillfin::Games::ExplodeBubbles

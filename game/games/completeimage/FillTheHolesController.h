#pragma once
// Fill the holes: round pieces, one at a time, into the holes of a picture under sandy covers; after the
// last, the scenery that waited still comes alive and the friends cheer before the game ends.
#include "game/games/completeimage/CompleteImageController.h"

namespace Quillfin::Games::Puzzles::FillTheHoles {

class FillTheHolesController : public CompleteImage::CompleteImageController {
public:
    /// Seconds between the scenery coming alive and EndGame().
    static constexpr float EndGameWaiting = 3.5f;

protected:
    Engine::Routine EndGameRoutine() override;
    /// Every mover of the scene plays its move animation; every side-to-side swimmer starts.
    void MakeSceneryMove();
    /// Every character becomes touchable and cheers.
    void EndGameForCharacters();
};

}  // namespace Quillfin::Games::Puzzles::FillTheHoles

/*
 * Drifts a note symbol to the left at a pace independent of the frame rate, then destroys its
 * object.
 */
#include "game/games/piano/MusicalNote.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Quillfin::Games::PlayPiano {

void MusicalNote::Update() {
    Engine::Transform& t = GetTransform();
    const Engine::Vec3 p = t.Position();
    // Tested before moving, so a symbol that crosses the limit is removed on its next update.
    if (p.x < limit) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    t.SetPosition({p.x - Engine::Time::DeltaTime() * speed, p.y, p.z});
}

}  // namespace Quillfin::Games::PlayPiano

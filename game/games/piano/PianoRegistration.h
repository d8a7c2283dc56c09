#pragma once
// The piano games' component types, for the scene files.
namespace Engine {
class ComponentRegistry;
}

namespace Quillfin::Games::PlayPiano {

/// Registers the free-play and melody controllers, ShellNote and MusicalNote, and the skip button's and
/// the notes' actions.
void RegisterPianoGames(Engine::ComponentRegistry& registry);

}  // namespace Quillfin::Games::PlayPiano

#pragma once
// A scene that shows every shared clip at once, each on its own sprite, played over and over: for looking
// at the animations in a window and capturing them headless.
#include <string>
#include <vector>

namespace Engine {

class World;

/// Builds the gallery into `world` (a camera, a backdrop, one labelled sprite per clip under
/// assets/animations/clips). Returns the clip names in the order they are laid out, left to right and top
/// to bottom.
std::vector<std::string> BuildAnimationGallery(World& world);

}  // namespace Engine

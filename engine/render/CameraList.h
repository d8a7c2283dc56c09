#pragma once
// The enabled cameras, in the order they were enabled (kept by Camera itself).
#include <vector>

namespace Engine {

class Camera;
class World;

struct CameraList {
    /// Enabled cameras of that world, in enabling order.
    static std::vector<Camera*> Enabled(const World& world);
    static void Add(Camera* camera);
    static void Remove(Camera* camera);
};

}  // namespace Engine

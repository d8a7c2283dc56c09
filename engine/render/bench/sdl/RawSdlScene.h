#pragma once
// The benchmark's raw-SDL side: the same draw calls as the engine makes, issued directly.
#include <memory>

namespace Engine::Bench {

class RawSdlScene {
public:
    /// Opens its own offscreen GL renderer (or software, as the engine would) and loads the textures.
    static std::unique_ptr<RawSdlScene> Create(bool software);
    virtual ~RawSdlScene() = default;
    /// Moves everything a little and draws one frame, presented.
    virtual void Frame() = 0;
};

}  // namespace Engine::Bench

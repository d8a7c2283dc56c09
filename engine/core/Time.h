#pragma once
// The clock of the running World, for code that has no World at hand.
#include <cstdint>

#include "engine/core/World.h"

namespace Engine {

/// Game time advances exactly 1/30 s per frame, in a window as headless; a slow machine slows the game
/// rather than making it skip.
struct Time {
    static float DeltaTime() { return static_cast<float>(World::kFrameDuration); }
    static double GameTime() { return World::Current() ? World::Current()->GameTime() : 0.0; }
    static std::int64_t FrameCount() { return World::Current() ? World::Current()->FrameCount() : 0; }
};

}  // namespace Engine

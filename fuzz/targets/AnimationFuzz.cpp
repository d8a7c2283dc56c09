// An animation file: any bytes, read as a controller (clips named by it come from the real assets) and as a
// clip; every clip found is sampled over and past its length.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/anim/AnimationLibrary.h"

namespace {

void Sample(const Engine::AnimationClip& clip) {
    const float length = clip.Length();
    const float times[] = {
        -1.0f, 0.0f, length / 2, length, length * 3 + 0.1f, 1e30f, std::numeric_limits<float>::infinity()};
    for (float t : times) {
        const float local = clip.LocalTime(t);
        for (const Engine::AnimationTrack& track : clip.Tracks())
            (void)track.Sample(local);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto controller = Engine::AnimationLibrary::ParseController(bytes, error)) {
        for (const Engine::AnimatorState& state : controller->States()) {
            if (state.clip) Sample(*state.clip);
            (void)state.Length();
        }
        for (const Engine::AnimatorParameter& p : controller->Parameters())
            (void)controller->FindParameter(p.name);
    }
    if (auto clip = Engine::AnimationLibrary::ParseClip(bytes, error)) Sample(*clip);
    return 0;
}

/*
 * Draws every value from one shared engine, seeded from random_device on first use and reset by
 * Seed or Reseed.
 */
#include "engine/core/Random.h"

namespace Engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // uniform_real_distribution excludes the upper bound; draw over the closed range from integers.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    // A float holds every integer up to 2^24 exactly, so t can be exactly 0 or 1.
    const float t = static_cast<float>(d(Engine())) / static_cast<float>(1u << 24);
    return min + (max - min) * t;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

void Random::Reseed() {
    Engine().seed(std::random_device{}());
}

}  // namespace Engine

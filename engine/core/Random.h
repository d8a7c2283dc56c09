#pragma once
// Uniform random draws: unseeded by default, repeatable after Seed (the --seed option).
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    /// An integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
    /// A float in [min, max], both bounds included.
    static float Range(float min, float max);
    /// A float in [0, 1].
    static float Value();
    /// Makes every following draw repeatable.
    static void Seed(std::uint64_t seed);
    /// Back to an unpredictable seed.
    static void Reseed();
    static std::mt19937_64& Engine();
};

}  // namespace Engine

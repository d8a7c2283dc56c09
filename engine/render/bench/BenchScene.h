#pragma once
// The benchmark's scene, shared by the engine side and the raw-SDL side so both draw the same things.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::Bench {

inline constexpr int kWidth = 1280, kHeight = 800;
inline constexpr float kPixelsPerUnit = 80;  // half-height 5 on 800 pixels
inline constexpr int kSprites = 500, kTexts = 50, kSystems = 5, kParticlesEach = 100;
inline constexpr float kSpriteScale = 1.2f;  // 1-unit sprites drawn 96 pixels wide
inline constexpr float kTextSize = 0.4f;     // world units: 32 pixels

struct SpriteSpec {
    std::string asset;
    Vec2 position;  // world units
    Color tint;
    bool flipX;
    float rotation;
};
struct TextSpec {
    std::string text;
    Vec2 position;
    Color color;
};

/// Deterministic placements (a fixed little generator, not the game's random numbers).
inline std::vector<SpriteSpec> Sprites() {
    std::vector<SpriteSpec> out;
    const char* assets[] = {"red", "white"};  // both one unit square
    unsigned s = 12345;
    auto next = [&s] {
        s = s * 1103515245u + 12345u;
        return static_cast<float>((s >> 8) & 0xffff) / 65535.0f;
    };
    for (int i = 0; i < kSprites; ++i) {
        SpriteSpec sp;
        sp.asset = assets[i % 2];
        sp.position = {next() * 16 - 8, next() * 10 - 5};
        sp.tint = {0.4f + 0.6f * next(), 0.4f + 0.6f * next(), 0.4f + 0.6f * next(), 1};
        sp.flipX = i % 3 == 0;
        sp.rotation = 0;
        out.push_back(sp);
    }
    return out;
}

inline std::vector<TextSpec> Texts() {
    std::vector<TextSpec> out;
    for (int i = 0; i < kTexts; ++i)
        out.push_back({"Score " + std::to_string(i * 7),
                       {-7 + static_cast<float>(i % 10) * 1.5f, 4 - static_cast<float>(i / 10) * 2},
                       {1, 1, 0.6f, 1}});
    return out;
}

inline Vec2 SystemPosition(int i) {
    return {-6 + static_cast<float>(i) * 3, -3};
}

}  // namespace Engine::Bench

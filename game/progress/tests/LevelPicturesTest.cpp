// The level pictures (none yet, bronze, silver, gold) as a child sees them on the light panels and tiles:
// each told from every other at a glance, by its colour as the eye sees it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/render/RenderDevice.h"

namespace {

// The light sea of the panels behind the picture.
constexpr float kPanel[3] = {0xE6 / 255.0f, 0xF8 / 255.0f, 0xFF / 255.0f};

std::array<double, 3> Lab(double r, double g, double b) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    r = linear(r), g = linear(g), b = linear(b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The mean colour of the picture laid on the panel, inside its middle (where the shell is).
std::array<double, 3> SeenColour(Engine::RenderDevice& device, const std::string& sprite) {
    const Engine::Image image = device.RasterizeSprite(sprite, 64, 64);
    EXPECT_FALSE(image.Empty()) << sprite;
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = 16; y < 56; ++y)
        for (int x = 12; x < 52; ++x) {
            const Engine::Color c = image.At(x, y);
            const float rgb[3] = {c.r, c.g, c.b};
            for (int i = 0; i < 3; ++i)
                sum[i] += rgb[i] * c.a + kPanel[i] * (1 - c.a);
            ++n;
        }
    if (n == 0) return {0, 0, 0};
    return Lab(sum[0] / n, sum[1] / n, sum[2] / n);
}

TEST(LevelPictures, EachLevelIsToldFromTheOthersAtAGlance) {
    auto device = Engine::RenderDevice::CreateHeadless(64, 64, true);
    ASSERT_NE(device, nullptr);
    const char* const levels[] = {"progress/shell_none", "progress/shell_bronze", "progress/shell_silver",
                                  "progress/shell_gold"};
    std::array<double, 3> seen[4];
    for (int i = 0; i < 4; ++i)
        seen[i] = SeenColour(*device, levels[i]);
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            const double distance =
                std::hypot(seen[i][0] - seen[j][0], seen[i][1] - seen[j][1], seen[i][2] - seen[j][2]);
            EXPECT_GT(distance, 20) << levels[i] << " and " << levels[j];
        }
}

}  // namespace

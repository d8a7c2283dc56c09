#pragma once
// Pixels in memory: 8-bit channels, rows from the top, no padding.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// An RGB (3 channels) or RGBA (4 channels) picture.
struct Image {
    int width = 0, height = 0, channels = 4;
    std::vector<std::uint8_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
    /// The pixel at (x, y) from the top left as a colour; clear outside the picture.
    Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
        const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * channels];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, channels == 4 ? p[3] / 255.0f : 1.0f};
    }
    /// The same picture without its alpha channel.
    Image ToRgb() const;
};

/// Writes the picture as PNG; false with a message in `error` when the file cannot be written.
bool WritePng(const Image& image, const std::string& path, std::string* error = nullptr);

}  // namespace Engine

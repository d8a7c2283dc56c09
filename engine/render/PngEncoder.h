#pragma once
// PNG bytes in memory, without SDL: safe on any thread (photos are encoded off the main thread).
#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {

/// The picture as a complete PNG file: 8 bits per channel, RGB for 3 channels and RGBA for 4, no
/// interlacing. Empty when the picture is empty, has another channel count, or its pixels are short.
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace Engine

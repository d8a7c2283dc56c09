/*
 * Drops the alpha byte from four-channel pixels; a three-channel picture comes back as a plain
 * copy.
 */
#include "engine/render/Image.h"

namespace Engine {

Image Image::ToRgb() const {
    if (channels == 3) return *this;
    Image out;
    out.width = width;
    out.height = height;
    out.channels = 3;
    const size_t n = static_cast<size_t>(width) * height;
    out.pixels.resize(n * 3);
    // If the source buffer is short, the remaining output pixels stay black.
    for (size_t i = 0; i < n && i * 4 + 3 < pixels.size(); ++i)
        for (int k = 0; k < 3; ++k)
            out.pixels[i * 3 + k] = pixels[i * 4 + k];
    return out;
}

}  // namespace Engine

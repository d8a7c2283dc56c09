/*
 * Decodes an image file into tightly packed 8-bit RGB and returns an empty Image when loading or
 * converting fails.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/render/PngReader.h"

namespace Engine {

Image ReadPngFile(const std::string& path, bool* hadAlpha) {
    Image out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return out;
    // Must be asked before the conversion, which drops alpha; left untouched when loading fails.
    if (hadAlpha) *hadAlpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return out;
    out.width = rgb->w;
    out.height = rgb->h;
    out.channels = 3;
    out.pixels.resize(static_cast<size_t>(rgb->w) * rgb->h * 3);
    // Copied row by row because surface rows may be padded: 5 pixels take 15 bytes, but the pitch
    // may be 16.
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * rgb->w * 3],
                    static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch,
                    static_cast<size_t>(rgb->w) * 3);
    SDL_FreeSurface(rgb);
    return out;
}

}  // namespace Engine

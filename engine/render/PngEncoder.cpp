#include "engine/render/PngEncoder.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <limits>

namespace Engine {

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
              std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + size));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    if (image.Empty() || (image.channels != 3 && image.channels != 4)) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * image.channels;
    if (image.pixels.size() < rowBytes * static_cast<std::size_t>(image.height)) return {};

    // Each row gets the "Sub" filter (the difference from the pixel to its left): flat areas and soft
    // gradients, which drawings are made of, turn into runs of zeros that deflate well.
    const std::size_t channels = static_cast<std::size_t>(image.channels);
    std::vector<std::uint8_t> filtered((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.pixels.data() + rowBytes * static_cast<std::size_t>(y);
        std::uint8_t* out = filtered.data() + (rowBytes + 1) * static_cast<std::size_t>(y);
        out[0] = 1;
        for (std::size_t i = 0; i < rowBytes; ++i)
            out[1 + i] = static_cast<std::uint8_t>(row[i] - (i >= channels ? row[i - channels] : 0));
    }
    if (filtered.size() > std::numeric_limits<uLong>::max() / 2) return {};
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()), 6) !=
        Z_OK)
        return {};

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    png.reserve(png.size() + 64 + packedSize);
    std::array<std::uint8_t, 13> header{};
    const auto put = [&](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            header[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
    };
    put(0, static_cast<std::uint32_t>(image.width));
    put(4, static_cast<std::uint32_t>(image.height));
    header[8] = 8;                            // bits per channel
    header[9] = image.channels == 3 ? 2 : 6;  // colour type: truecolour, or truecolour with alpha
    // Bytes 10 to 12 stay 0: deflate, adaptive filtering, no interlace.
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", packed.data(), packedSize);
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace Engine

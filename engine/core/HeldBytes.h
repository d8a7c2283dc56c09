#pragma once
// The bytes the engine holds for pictures and sounds, counted where each is made and where it is freed, so
// a long session's memory can be watched (--stats, tests, benchmarks) without asking the allocator.
#include <cstdint>
#include <string>

namespace Engine {

/// What a counted block holds.
enum class Held : int {
    SpriteRasters,  // rasterised SVG textures in the render device's cache
    TextRasters,    // rendered text textures
    Canvases,       // paint canvases (device textures and their CPU images)
    Offscreen,      // offscreen targets and images read back from them, while they exist
    AudioClips,     // decoded samples of loaded clips
    AudioDevice,    // clips converted to the sound device's format
    Count
};

class HeldBytes {
public:
    /// Counts `bytes` more of `kind` held (negative when freed). Safe from any thread.
    static void Add(Held kind, std::int64_t bytes);
    /// Bytes of `kind` held now.
    static std::int64_t Of(Held kind);
    /// Bytes of every kind held now.
    static std::int64_t Total();
    /// The highest Total() since the start or the last ResetPeak().
    static std::int64_t Peak();
    /// Starts a new peak from what is held now.
    static void ResetPeak();
    /// "sprites", "texts", ...: the kind as a word for reports.
    static const char* Name(Held kind);
    /// One line: every kind in MiB, then the total and the peak.
    static std::string Describe();
};

/// A count of bytes held by one owner, given back when it goes or changes (a texture, a clip).
class HeldBlock {
public:
    HeldBlock() = default;
    HeldBlock(Held kind, std::int64_t bytes) : _kind(kind), _bytes(bytes) { HeldBytes::Add(_kind, _bytes); }
    HeldBlock(const HeldBlock& other) : HeldBlock(other._kind, other._bytes) {}
    HeldBlock(HeldBlock&& other) noexcept : _kind(other._kind), _bytes(other._bytes) { other._bytes = 0; }
    HeldBlock& operator=(HeldBlock other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_bytes, other._bytes);
        return *this;
    }
    ~HeldBlock() {
        if (_bytes) HeldBytes::Add(_kind, -_bytes);
    }
    std::int64_t Bytes() const { return _bytes; }

private:
    Held _kind = Held::SpriteRasters;
    std::int64_t _bytes = 0;
};

}  // namespace Engine

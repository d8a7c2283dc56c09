/*
 * Turns WAVE data or ready samples into AudioClip objects holding interleaved 16-bit samples in
 * mono or stereo. LoadWav reads the whole file and passes the bytes to FromWavBytes, which walks
 * the chunks, checks the format and then copies or converts the frames; FromSamples skips the
 * parsing. Every path that returns a clip calls Count() once the samples are final, so the
 * recorded byte count matches them. The WAVE functions report failure by returning null and
 * setting `error`.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>

namespace Engine {

namespace {

// Builds the value byte by byte, so neither alignment nor the machine's byte order matters: 44 AC
// 00 00 gives 0xAC44, or 44100. The top byte is made unsigned before the shift, because a value of
// 128 or more would not fit a signed int. The caller makes sure that four bytes are there.
std::uint32_t Le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Filled from the fmt chunk. `blockAlign` is the size in bytes of one frame over all channels, and
// zero channels means that no format has been read yet.
struct Format {
    int tag = 0;  // 1 integer PCM, 3 float
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int blockAlign = 0;
};

// One sample of any supported encoding, scaled to 16 bits.
std::int16_t ReadSample(const std::uint8_t* p, const Format& f) {
    // Copied with memcpy because the sample may lie unaligned. NaN and infinities become silence
    // and the rest is clamped to -1..1, so the result fits 16 bits: 0.5 gives 16383.5, rounded to
    // 16384.
    if (f.tag == 3) {
        float v;
        std::memcpy(&v, p, sizeof v);
        if (!std::isfinite(v)) v = 0;
        v = v > 1 ? 1 : v < -1 ? -1 : v;
        return static_cast<std::int16_t>(std::lround(v * 32767.0f));
    }
    switch (f.bits) {
        case 8:
            // 8-bit WAVE samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0
            // and 255 becomes 32512.
            return static_cast<std::int16_t>((p[0] - 128) << 8);
        case 16:
            return static_cast<std::int16_t>(Le16(p));
        case 24:
            // Skips the lowest byte and keeps the upper two, so 0x123456 becomes 0x1234. The extra
            // precision is cut off, not rounded.
            return static_cast<std::int16_t>(Le16(p + 1));
        default:
            // Reached for 32 bits only, as FromWavBytes turns away other sizes before it reads a
            // sample.
            return static_cast<std::int16_t>(Le16(p + 2));
    }
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so the position is the file size; -1 stands for a file
    // that did not open. An empty file passes here and is refused by FromWavBytes as too short.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        error = path.string() + ": cannot be read";
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = path.string() + ": cannot be read";
        return nullptr;
    }
    return FromWavBytes(bytes, path.string(), error);
}

std::shared_ptr<const AudioClip> AudioClip::FromWavBytes(const std::vector<std::uint8_t>& bytes,
                                                         const std::string& label, std::string& error) {
    auto fail = [&](const std::string& what) {
        error = label + ": " + what;
        return nullptr;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF WAVE file");
    Format f;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    // Chunks may come in any order; sizes are checked against what is really there.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = Le32(chunk + 4);
        // Cannot wrap below zero, because the loop condition guarantees the 8 header bytes.
        const std::size_t available = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > available) return fail("broken fmt chunk");
            f.tag = Le16(chunk + 8);
            f.channels = Le16(chunk + 10);
            f.rate = static_cast<int>(Le32(chunk + 12));
            f.blockAlign = Le16(chunk + 20);
            f.bits = Le16(chunk + 22);
            // 0xFFFE marks the extensible format. The real encoding is in the first two bytes of
            // the sub-format, 24 bytes into the chunk body, hence offset 32 with the header.
            if (f.tag == 0xFFFE) {
                if (size < 40) return fail("broken extensible fmt chunk");
                f.tag = Le16(chunk + 32);
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            // A streaming writer may leave the size open; take what the file holds.
            dataSize = size > available ? available : size;
        }
        if (size > available) break;
        // Chunks are padded to an even length: a body of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (f.channels == 0) return fail("no fmt chunk");
    if (!data) return fail("no data chunk");
    if (f.tag != 1 && f.tag != 3)
        return fail("unsupported encoding " + std::to_string(f.tag) + " (PCM or float only)");
    if (f.tag == 1 && f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32)
        return fail("unsupported sample size of " + std::to_string(f.bits) + " bits");
    if (f.tag == 3 && f.bits != 32)
        return fail("unsupported float sample size of " + std::to_string(f.bits) + " bits");
    // A rate too large for int turns negative in the cast above and is caught by the lower bound.
    if (f.rate < 1000 || f.rate > 384000) return fail("implausible sample rate " + std::to_string(f.rate));
    // With 2 channels of 16 bits a frame must be 4 bytes. The match also rules out a zero
    // blockAlign, which is divided by below, and keeps each channel's read inside its frame.
    if (f.channels > 16 || f.blockAlign != f.channels * f.bits / 8)
        return fail("inconsistent channel layout");

    auto clip = std::make_shared<AudioClip>();
    clip->_name = label;
    clip->_sampleRate = f.rate;
    clip->_channels = f.channels >= 2 ? 2 : 1;
    // The division drops an incomplete last frame: 10 bytes at 4 per frame give 2 frames.
    const std::size_t frames = dataSize / static_cast<std::size_t>(f.blockAlign);
    const std::size_t bytesPerSample = static_cast<std::size_t>(f.bits / 8);
    if (f.tag == 1 && f.bits == 16 && f.channels <= 2 && std::endian::native == std::endian::little) {
        // The common case, as the build makes them: the bytes are already the samples.
        clip->_samples.resize(frames * static_cast<std::size_t>(f.channels));
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (!clip->_samples.empty())
            std::memcpy(clip->_samples.data(), data, clip->_samples.size() * sizeof(std::int16_t));
        clip->Count();
        return clip;
    }
    clip->_samples.reserve(frames * static_cast<std::size_t>(clip->_channels));
    for (std::size_t i = 0; i < frames; ++i) {
        // Steps by the whole frame but reads at most two channels. With six 24-bit channels the
        // step is 18 bytes and the reads are at offsets 0 and 3.
        const std::uint8_t* frame = data + i * static_cast<std::size_t>(f.blockAlign);
        for (int c = 0; c < clip->_channels; ++c)
            clip->_samples.push_back(ReadSample(frame + static_cast<std::size_t>(c) * bytesPerSample, f));
    }
    clip->Count();
    return clip;
}

// Any channel count other than 2 is taken as mono, and a rate of zero or less becomes 44100.
std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int channels, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_channels = channels == 2 ? 2 : 1;
    clip->_sampleRate = sampleRate > 0 ? sampleRate : 44100;
    clip->_samples = std::move(samples);
    // An odd count in stereo would leave half a frame; drop it.
    if (clip->_channels == 2 && clip->_samples.size() % 2) clip->_samples.pop_back();
    clip->Count();
    return clip;
}

}  // namespace Engine

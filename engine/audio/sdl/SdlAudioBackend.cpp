// The sound device through SDL_mixer: one mixer channel per playing voice, more channels allocated as needed.
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixLevels.h"
#include "engine/core/HeldBytes.h"

namespace Engine {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

class SdlAudioBackend final : public AudioBackend {
public:
    explicit SdlAudioBackend(bool lockstep) : _lockstep(lockstep) {}

    ~SdlAudioBackend() override {
        if (!_opened) return;
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : _chunks)
            Mix_FreeChunk(chunk.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        // Floats: SDL sums the channels without clipping them, and the limiter brings the sum under full
        // scale.
        if (Mix_OpenAudio(kRate, AUDIO_F32SYS, kChannels, kBufferFrames) != 0) {
            error = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        _opened = true;
        int frequency = 0, channels = 0;
        Mix_QuerySpec(&frequency, &_format, &channels);
        _rate = frequency;
        _channels = channels;
        _channelVoice.assign(static_cast<std::size_t>(Mix_AllocateChannels(16)), -1);
        _channelClip.resize(_channelVoice.size());
        if (_format == AUDIO_F32SYS) {
            _limiter = MixLimiter(_rate, _channels);
            Mix_SetPostMix(&SdlAudioBackend::PostMix, this);
        } else {
            std::fprintf(stderr, "audio: the mixer runs in format 0x%x, not floats: no limiter\n", _format);
        }
        return true;
    }

    void Advance(double seconds) override {
        if (!_lockstep) return;
        std::unique_lock lock(_stepMutex);
        _allowedFrames += seconds * _rate;
        _stepChanged.notify_all();
        // The game waits for the device to have mixed up to within one buffer of the game clock, so a capture
        // hears every play where the game made it. A device that stopped mixing does not hold the game up
        // for long: the capture then simply runs behind.
        _stepChanged.wait_for(lock, std::chrono::seconds(2), [this] {
            return static_cast<double>(_mixedFrames) >= _allowedFrames - kBufferFrames;
        });
    }

    const char* Name() const override { return "sdl"; }

    int Start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return -1;
        const int channel = FreeChannel();
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
        Mix_Volume(channel, ToMixVolume(volume));
        const int voice = _nextVoice++;
        _channelVoice[static_cast<std::size_t>(channel)] = voice;
        // Held until the channel is used again: a finished voice may still be sounding out of the mixer.
        _channelClip[static_cast<std::size_t>(channel)] = clip;
        _voiceChannel[voice] = channel;
        return voice;
    }

    void SetVolume(int voice, float volume) override {
        if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
    }
    void Pause(int voice) override {
        if (int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
    }
    void Resume(int voice) override {
        if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
    }
    void Stop(int voice) override {
        const int ch = ChannelOf(voice);
        if (ch < 0) return;
        Mix_HaltChannel(ch);
        _channelVoice[static_cast<std::size_t>(ch)] = -1;
        _voiceChannel.erase(voice);
    }

    void Finish(int voice) override {
        const int ch = ChannelOf(voice);
        if (ch < 0) return;
        // Not halted: FreeChannel takes it again only once the mixer has played it out.
        _channelVoice[static_cast<std::size_t>(ch)] = -1;
        _voiceChannel.erase(voice);
    }

private:
    struct Chunk {
        std::weak_ptr<const AudioClip> owner;
        std::vector<Uint8> buffer;  // in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
        HeldBlock held;
    };

    static void PostMix(void* self, Uint8* stream, int bytes) {
        auto* backend = static_cast<SdlAudioBackend*>(self);
        const std::size_t frames =
            static_cast<std::size_t>(bytes) / (sizeof(float) * static_cast<std::size_t>(backend->_channels));
        backend->_limiter.Process(reinterpret_cast<float*>(stream), frames);
        if (!backend->_lockstep) return;
        // Never waits here: SDL holds the device's lock around this call, and the game needs it to play.
        {
            std::lock_guard lock(backend->_stepMutex);
            backend->_mixedFrames += frames;
        }
        backend->_stepChanged.notify_all();
    }

    static int ToMixVolume(float volume) {
        const float v = volume < 0 ? 0 : volume > 1 ? 1 : volume;
        return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
    }

    int ChannelOf(int voice) const {
        auto it = _voiceChannel.find(voice);
        return it == _voiceChannel.end() ? -1 : it->second;
    }

    int FreeChannel() {
        for (std::size_t i = 0; i < _channelVoice.size(); ++i)
            if (_channelVoice[i] < 0 && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
        const int first = static_cast<int>(_channelVoice.size());
        _channelVoice.resize(static_cast<std::size_t>(Mix_AllocateChannels(first > 8 ? first * 2 : 16)), -1);
        _channelClip.resize(_channelVoice.size());
        return first;
    }

    // Converts a clip to the device's format once and keeps it while the clip lives.
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
        if (!clip || clip->Samples().empty()) return nullptr;
        auto it = _chunks.find(clip.get());
        if (it != _chunks.end() && !it->second.owner.expired()) return it->second.chunk;
        // Clips that went (and any whose address a new clip now has) free their converted copy.
        for (auto old = _chunks.begin(); old != _chunks.end();) {
            if (old->second.owner.expired()) {
                Mix_FreeChunk(old->second.chunk);
                old = _chunks.erase(old);
            } else {
                ++old;
            }
        }
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->SampleRate(),
                              _format, static_cast<Uint8>(_channels), _rate) < 0)
            return nullptr;
        const std::size_t bytes = clip->Samples().size() * sizeof(std::int16_t);
        Chunk c;
        c.owner = clip;
        c.buffer.resize(bytes * static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
        std::memcpy(c.buffer.data(), clip->Samples().data(), bytes);
        cvt.buf = c.buffer.data();
        cvt.len = static_cast<int>(bytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
        c.buffer.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        c.chunk = Mix_QuickLoad_RAW(c.buffer.data(), static_cast<Uint32>(c.buffer.size()));
        if (!c.chunk) return nullptr;
        c.held = HeldBlock(Held::AudioDevice, static_cast<std::int64_t>(c.buffer.size()));
        Mix_Chunk* out = c.chunk;
        _chunks[clip.get()] = std::move(c);
        return out;
    }

    bool _opened = false;
    Uint16 _format = AUDIO_S16SYS;
    int _rate = kRate;
    int _channels = kChannels;
    std::vector<int> _channelVoice;                              // mixer channel -> voice, -1 when free
    std::vector<std::shared_ptr<const AudioClip>> _channelClip;  // what each channel last played
    std::map<int, int> _voiceChannel;
    std::map<const AudioClip*, Chunk> _chunks;
    int _nextVoice = 0;
    MixLimiter _limiter;

    // Lockstep: frames the mixer has delivered, and the game clock in frames.
    const bool _lockstep;
    std::mutex _stepMutex;
    std::condition_variable _stepChanged;
    std::size_t _mixedFrames = 0;
    double _allowedFrames = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateSdlAudioBackend(std::string& error, bool lockstep) {
    auto backend = std::make_unique<SdlAudioBackend>(lockstep);
    if (!backend->Open(error)) return nullptr;
    return backend;
}

}  // namespace Engine

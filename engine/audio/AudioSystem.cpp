/*
 * Runs the audio clock of a world and keeps a record of what was played. Sources add themselves
 * through Track when a playback starts, and EndFrame moves them on by one fixed frame, drops the
 * idle ones, updates the ducking and finally advances the backend. Records for the play log and
 * for NowPlaying are both built on Describe, so they name a clip the same way.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Bounds the log when nobody calls TakePlays.
constexpr std::size_t kLogLimit = 1000;
}

// Backend() dereferences the pointer without a test, so it must never stay null.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {
    if (!_backend) _backend = std::make_unique<SilentAudioBackend>();
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Install(World& world, bool silent, bool lockstep) {
    // Stays null for a silent run or a failed device; the constructor then puts the silent backend
    // in.
    std::unique_ptr<AudioBackend> backend;
    if (!silent) {
        std::string error;
        backend = CreateSdlAudioBackend(error, lockstep);
        if (!backend) std::fprintf(stderr, "audio: no sound device (%s); playing silently\n", error.c_str());
    }
    return world.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
}

// Each source is listed once, however many plays it starts; a second entry would advance it twice
// per frame.
void AudioSystem::Track(AudioSource& source) {
    for (auto& s : _sources)
        if (s.Get() == &source) return;
    _sources.emplace_back(&source);
}

AudioPlayRecord AudioSystem::Describe(const AudioSource& source, const std::string& clip) const {
    AudioPlayRecord r;
    r.object = source.GetGameObject().Name();
    r.clip = clip;
    // A label with an identifier of 0 or more overrides the describer, and its type is taken too,
    // even when that is -1.
    if (source._labelIdentifier >= 0) {
        r.identifier = source._labelIdentifier;
        r.type = source._labelType;
    } else if (_describer) {
        std::tie(r.identifier, r.type) = _describer(clip);
    }
    return r;
}

void AudioSystem::RecordPlay(const AudioSource& source, const std::string& clip, float volume, bool loop,
                             bool oneShot) {
    AudioPlayRecord r = Describe(source, clip);
    r.volume = volume;
    r.loop = loop;
    r.oneShot = oneShot;
    r.gameTime = source.GetWorld().GameTime();
    if (_log.size() >= kLogLimit) _log.erase(_log.begin());
    _log.push_back(std::move(r));
}

void AudioSystem::SetDucking(int voiceType, int musicType) {
    _duckingType = voiceType;
    _duckedType = musicType;
}

std::vector<AudioPlayRecord> AudioSystem::NowPlaying() const {
    std::vector<AudioPlayRecord> out;
    for (auto& ref : _sources) {
        const AudioSource* s = ref.Get();
        if (!s || s->_paused) continue;
        auto add = [&](const AudioSource::Playback& p, bool oneShot) {
            if (!p.clip) return;
            AudioPlayRecord r = Describe(*s, p.clip->Name());
            // Worked out from the current values, so volume changes and ducking since the start
            // are included, unlike in the log.
            r.volume = s->_volume * p.scale * p.duck;
            r.loop = p.loop;
            r.oneShot = oneShot;
            r.position = p.position;
            out.push_back(std::move(r));
        };
        add(s->_main, false);
        for (auto& shot : s->_shots)
            add(shot, true);
    }
    return out;
}

std::vector<AudioPlayRecord> AudioSystem::TakePlays() {
    std::vector<AudioPlayRecord> out;
    out.swap(_log);
    return out;
}

void AudioSystem::EndFrame(World&) {
    // Sources may start or stop others while advancing (none do today); walk a copy.
    auto sources = _sources;
    for (auto& ref : sources)
        if (AudioSource* s = ref.Get()) s->Advance(World::kFrameDuration);
    // Paused sources still hold their clips and therefore stay listed.
    std::erase_if(_sources, [](const Ref<AudioSource>& ref) {
        const AudioSource* s = ref.Get();
        return !s || (!s->_main.clip && s->_shots.empty());
    });
    // Runs after the pruning, so a voice that ended this frame no longer counts. Emptied playbacks
    // have type -1 and cannot match a ducking type of 0 or more.
    if (_duckingType >= 0 && _duckedType >= 0) {
        bool voice = false;
        for (auto& ref : _sources)
            if (const AudioSource* s = ref.Get(); s && !s->_paused)
                voice =
                    voice || s->_main.type == _duckingType ||
                    std::any_of(s->_shots.begin(), s->_shots.end(),
                                [this](const AudioSource::Playback& p) { return p.type == _duckingType; });
        const float before = _ducking.Gain();
        const float gain = _ducking.Advance(voice, World::kFrameDuration);
        // An unchanged gain needs no backend calls; plays started in between already took theirs
        // from DuckGain.
        if (gain != before)
            for (auto& ref : _sources)
                if (AudioSource* s = ref.Get()) s->ApplyDucking(_duckedType, gain);
    }
    // Comes last because the SDL backend in lockstep may block here until the device catches up.
    _backend->Advance(World::kFrameDuration);
}

}  // namespace Engine

/*
 * Turns play requests into timed playbacks. A request resolves a clip, starts a backend voice and
 * registers the source with the world's AudioSystem, whose EndFrame then calls Advance to count
 * the position and end what has run out. That count decides when a playback ends, not the backend,
 * so one whose voice is -1 still lasts its full length. A null clip pointer marks an unused
 * playback, and the backend is sent volume x scale x duck.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Positions are sums of 1/30 s steps; this absorbs their rounding so a 1 s clip ends on the 30th step.
constexpr double kEndTolerance = 1e-6;
}  // namespace

AudioSource::~AudioSource() = default;

AudioSystem* AudioSource::System() const {
    return GetWorld().GetSystem<AudioSystem>();
}

void AudioSource::SetClip(AudioClipAsset clip) {
    _clip = std::move(clip);
    _codeClip.reset();
}

// Copies the clip's name into the asset because ResolveClip picks the code clip by comparing the
// two. A null clip empties the name, so Play then finds nothing.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    _codeClip = std::move(clip);
    _clip.name = _codeClip ? _codeClip->Name() : std::string();
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    _volume = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem* system = System();
    if (!system) return;
    // The main play has scale 1, so only volume and duck count: 0.5 x 0.4 sends 0.2.
    if (_main.clip && _main.voice >= 0) system->Backend().SetVolume(_main.voice, _volume * _main.duck);
    for (auto& shot : _shots)
        if (shot.voice >= 0) system->Backend().SetVolume(shot.voice, _volume * shot.scale * shot.duck);
}

// The gain is stored even for a playback without a voice, so that NowPlaying reports the same
// volume with or without a device.
void AudioSource::ApplyDucking(int type, float gain) {
    AudioSystem* system = System();
    auto apply = [&](Playback& p) {
        if (!p.clip || p.type != type) return;
        p.duck = gain;
        if (system && p.voice >= 0) system->Backend().SetVolume(p.voice, _volume * p.scale * gain);
    };
    apply(_main);
    for (auto& shot : _shots)
        apply(shot);
}

// A clip made in code wins over a library file of the same name; other names go to the library.
std::shared_ptr<const AudioClip> AudioSource::ResolveClip(const AudioClipAsset& name) {
    if (_codeClip && name.name == _codeClip->Name()) return _codeClip;
    if (name.Empty()) return nullptr;
    AudioSystem* system = System();
    return system ? system->Clips().Get(name.name) : nullptr;
}

double AudioSource::ClipLength() {
    auto clip = ResolveClip(_clip);
    return clip ? clip->Length() : 0.0;
}

// On false, p is left as it was, so callers pass an empty one: Play ends the main play first, and
// PlayOneShot uses a local.
bool AudioSource::StartPlayback(Playback& p, std::shared_ptr<const AudioClip> clip, float scale, bool loop,
                                bool oneShot) {
    AudioSystem* system = System();
    // An empty clip has nothing to play: it has already ended.
    if (!system || !clip || clip->Frames() == 0) return false;
    // Scene data may hold any number; what is heard stays within 0-1.
    _volume = std::isfinite(_volume) ? std::clamp(_volume, 0.0f, 1.0f) : 1.0f;
    p.clip = clip;
    p.position = 0;
    p.scale = scale;
    p.loop = loop;
    // The type comes first because DuckGain depends on it. Music started under a voice thus begins
    // already lowered.
    p.type = system->Describe(*this, clip->Name()).type;
    p.duck = system->DuckGain(p.type);
    p.voice = system->Backend().Start(clip, _volume * scale * p.duck, loop);
    // EndFrame advances tracked sources only; without this the position would stay at 0.
    system->Track(*this);
    system->RecordPlay(*this, clip->Name(), _volume * scale * p.duck, loop, oneShot);
    return true;
}

void AudioSource::EndPlayback(Playback& p, bool reachedEnd) {
    if (p.voice >= 0)
        if (AudioSystem* system = System()) {
            // At the natural end the device may still have the last samples to deliver, so the SDL
            // backend lets the channel run out. Stop cuts it at once.
            if (reachedEnd)
                system->Backend().Finish(p.voice);
            else
                system->Backend().Stop(p.voice);
        }
    p = Playback{};
}

void AudioSource::Play() {
    if (_paused) {
        // Continue where the pause left everything.
        _paused = false;
        if (AudioSystem* system = System()) {
            if (_main.voice >= 0) system->Backend().Resume(_main.voice);
            for (auto& shot : _shots)
                if (shot.voice >= 0) system->Backend().Resume(shot.voice);
        }
        // When only one-shots were held there is no main play to continue, so a new one starts
        // below.
        if (_main.clip) return;
    }
    EndPlayback(_main);
    StartPlayback(_main, ResolveClip(_clip), 1.0f, _loop, false);
}

void AudioSource::Pause() {
    // An idle source stays unpaused; otherwise its next one-shot would be held silent until Play.
    if (_paused || (!_main.clip && _shots.empty())) return;
    _paused = true;
    if (AudioSystem* system = System()) {
        if (_main.voice >= 0) system->Backend().Pause(_main.voice);
        for (auto& shot : _shots)
            if (shot.voice >= 0) system->Backend().Pause(shot.voice);
    }
}

void AudioSource::Stop() {
    EndPlayback(_main);
    for (auto& shot : _shots)
        EndPlayback(shot);
    _shots.clear();
    _paused = false;
}

void AudioSource::PlayOneShot(const AudioClipAsset& clip, float volumeScale) {
    PlayOneShot(ResolveClip(clip), volumeScale);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!std::isfinite(volumeScale)) return;
    Playback shot;
    if (StartPlayback(shot, std::move(clip), std::clamp(volumeScale, 0.0f, 1.0f), false, true)) {
        // A paused source holds new one-shots too, until Play.
        if (_paused && shot.voice >= 0) System()->Backend().Pause(shot.voice);
        _shots.push_back(std::move(shot));
    }
}

void AudioSource::PlayOneShot(float volumeScale) {
    PlayOneShot(ResolveClip(_clip), volumeScale);
}

bool AudioSource::IsPlaying() const {
    return !_paused && (_main.clip || !_shots.empty());
}

void AudioSource::Advance(double seconds) {
    if (_paused) return;
    auto step = [&](Playback& p) {
        if (!p.clip) return false;
        const double length = p.clip->Length();
        p.position += seconds;
        if (p.position + kEndTolerance < length) return false;
        if (p.loop) {
            // Keeping the overshoot stops loops from drifting: a 1.01 s clip reaches 1.0333 on
            // step 31 and goes on from 0.0233.
            p.position = std::fmod(p.position, length);
            // Rounding can leave the sum just under the length, where fmod changes nothing. Time
            // then reads 0 instead of the clip's end.
            if (length - p.position < kEndTolerance) p.position = 0;
            return false;
        }
        EndPlayback(p, true);
        return true;
    };
    step(_main);
    for (auto& shot : _shots)
        step(shot);
    // Erased only after the loop, since removing a shot inside it would move the elements being
    // walked.
    std::erase_if(_shots, [](const Playback& p) { return !p.clip; });
}

void AudioSource::VisitFields(FieldVisitor& v) {
    v.Field("_clip", _clip);
    v.Field("_volume", _volume);
    v.Field("_loop", _loop);
    v.Field("_playOnAwake", _playOnAwake);
}

void AudioSource::Start() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // A hidden object makes no sound.
    Stop();
}

// A looping voice has no end of its own in the backend and would sound on after its source is
// gone.
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Engine

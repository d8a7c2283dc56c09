/*
 * Finds a scene's sounds by identifier among its child audios and hands them to the sound
 * controller, which applies the voice rules. An identifier the scene lacks is passed on to the
 * long-lived sounds by PlayAudio, but ignored by PlayOneShot. The list is built at start, or
 * earlier by the first lookup.
 */
#include "game/audio/AudiosController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/SoundController.h"

namespace Quillfin::Audio {

Engine::Ref<AudiosController> AudiosController::_instance;

AudiosController::~AudiosController() = default;

AudiosController* AudiosController::Instance() {
    AudiosController* instance = _instance.Get();
    // One whose scene is being left counts as absent already.
    return instance && !instance->IsDestroyPending() ? instance : nullptr;
}

void AudiosController::Awake() {
    // A second live controller removes its own object; one already pending destruction does not
    // block its successor.
    if (AudiosController* other = Instance(); other && other != this) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    _instance = this;
}

void AudiosController::Start() {
    if (_instance.Get() != this) return;
    InitializeAudioSources();
}

void AudiosController::OnDestroy() {
    // A successor may have taken over already, and its registration must survive this one's end.
    if (_instance.Get() == this) _instance.Reset();
}

void AudiosController::InitializeAudioSources() {
    // An early lookup may have filled the list before Start, so without this each audio would be
    // listed twice.
    _audioSources.clear();
    for (Audio* audio : GetGameObject().GetComponentsInChildren<Audio>())
        _audioSources.emplace_back(audio);
    _initialized = true;
}

Audio* AudiosController::GetAudioFromIdentifier(AudioIdentifier audioIdentifier) {
    // A scene object may ask in its own start, before this one has started.
    if (!_initialized) InitializeAudioSources();
    // The first match wins when two audios share an identifier; references to destroyed ones are
    // skipped.
    for (const auto& ref : _audioSources)
        if (Audio* audio = ref.Get(); audio && audio->Identifier() == audioIdentifier) return audio;
    return nullptr;
}

void AudiosController::PlayAudio(AudioIdentifier audioIdentifier, bool lockVoice) {
    SoundController* sound = SoundController::Instance();
    if (!sound) return;
    Audio* audio = GetAudioFromIdentifier(audioIdentifier);
    if (!audio) {
        sound->PlayAudio(audioIdentifier, lockVoice);
        return;
    }
    // Only voices can take the lock; for music and effects the flag has no effect.
    if (lockVoice && audio->Type() == AudioType::Voice)
        sound->PlayVoiceWithLock(audio->Source());
    else
        sound->PlayAudio(audio, false);
}

void AudiosController::PlayOneShot(AudioIdentifier audioIdentifier) {
    // Without the sound controller the scene's audio stays silent, one-shots included.
    if (!SoundController::Instance()) return;
    Audio* audio = GetAudioFromIdentifier(audioIdentifier);
    Engine::AudioSource* source = audio ? audio->Source() : nullptr;
    if (!source) return;
    // This play bypasses PlayVoice, which otherwise selects the language, so it is done here.
    if (audio->Type() == AudioType::Voice) FollowSelectedLanguage(GetWorld());
    source->PlayOneShot();
}

}  // namespace Quillfin::Audio

#include "game/audio/SoundController.h"

#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Fields.h"
#include "game/shell/NotificationsHelper.h"

namespace Quillfin::Audio {

SoundController* SoundController::_instance = nullptr;

void FollowSelectedLanguage(Engine::World& world) {
    const Engine::Localization* localization = Engine::Localization::Current();
    Engine::AudioSystem* audio = world.GetSystem<Engine::AudioSystem>();
    if (!localization || !audio) return;
    const std::string code = localization->SelectedLocale().code;
    if (!code.empty()) audio->Clips().SetLocale(code);
}

SoundController::~SoundController() {
    if (_instance == this) _instance = nullptr;
}

const char* SoundController::VolumeKey(AudioType audioType) {
    switch (audioType) {
        case AudioType::Music:
            return MusicVolumeId;
        case AudioType::SoundEffect:
            return SoundEffectsVolumeId;
        case AudioType::Voice:
            return VoicesVolumeId;
    }
    return MusicVolumeId;
}

void SoundController::VisitFields(Engine::FieldVisitor& v) {
    // No serialised fields: its sounds are its children. Runtime state only, for tests to read.
    v.State("VolumeSettings", [this] {
        return std::map<std::string, float>{{"Music", _volumeSettings.Music()},
                                            {"SoundEffects", _volumeSettings.SoundEffects()},
                                            {"Voices", _volumeSettings.Voices()}};
    });
    v.State("_audioSources", _audioSources);
    v.State("_currentVoice", _currentVoice);
    v.State("_lockedVoice", _lockedVoice);
}

void SoundController::Awake() {
    if (!Engine::KeepFirstCopy(_instance, *this)) return;
}

void SoundController::Start() {
    if (_instance != this) return;
    for (Audio* audio : GetGameObject().GetComponentsInChildren<Audio>())
        _audioSources.emplace_back(audio);
    LoadVolumeSettings();
    UpdateVolume(AudioType::Music, _volumeSettings.Music(), false);
    UpdateVolume(AudioType::SoundEffect, _volumeSettings.SoundEffects(), false);
    UpdateVolume(AudioType::Voice, _volumeSettings.Voices(), false);
    PlayAudio(AudioIdentifier::Main, false);
    Utils::NotificationsHelper::NotifyLoadingScreen("SoundController");
}

void SoundController::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

Audio* SoundController::GetAudioFromIdentifier(AudioIdentifier audioIdentifier) const {
    for (const auto& ref : _audioSources)
        if (Audio* audio = ref.Get(); audio && audio->Identifier() == audioIdentifier) return audio;
    return nullptr;
}

void SoundController::PlayAudio(AudioIdentifier audioIdentifier, bool lockVoice) {
    PlayAudio(GetAudioFromIdentifier(audioIdentifier), lockVoice);
}

void SoundController::PlayAudio(Audio* audio, bool lockVoice) {
    if (!audio) return;
    if (audio->Type() == AudioType::Voice) {
        PlayVoice(audio->Source(), lockVoice);
        return;
    }
    // Play starts a sounding clip over and continues a paused one.
    if (Engine::AudioSource* source = audio->Source()) source->Play();
}

void SoundController::PlayVoice(Engine::AudioSource* source, bool lockVoice) {
    if (!source) return;
    // A locked voice is heard in full: ordinary voices wait their turn by being dropped.
    if (_lockedVoice && !lockVoice) return;
    FollowSelectedLanguage(GetWorld());
    // A voice without a clip to play is no request at all: the current voice keeps sounding.
    if (source->ClipLength() <= 0) return;
    if (Engine::AudioSource* current = _currentVoice.Get()) current->Stop();
    _currentVoice = source;
    source->Play();
}

void SoundController::PlayVoiceWithLock(AudioIdentifier audioIdentifier) {
    Audio* audio = GetAudioFromIdentifier(audioIdentifier);
    if (!audio) return;
    PlayVoiceWithLock(audio->Source());
}

void SoundController::PlayVoiceWithLock(Engine::AudioSource* source) {
    if (!source) return;
    FollowSelectedLanguage(GetWorld());
    if (source->ClipLength() <= 0) return;
    StartRoutine(LockVoiceRoutine(source));
}

Engine::Routine SoundController::LockVoiceRoutine(Engine::Ref<Engine::AudioSource> source) {
    _lockedVoice = true;
    _lockOwner = source;
    PlayVoice(source.Get(), true);
    // Checked once per frame: the lock lasts exactly as long as the clip sounds.
    // A named awaiter over the frame's own copy: no temporaries with destructors in the co_await.
    Engine::WaitUntil ended([&source] { return !source || !source->IsPlaying(); });
    co_await ended;
    // A later locked voice that cut this one off holds the lock until it ends itself.
    if (!_lockOwner || _lockOwner == source.Get() || !_lockOwner->IsPlaying()) {
        _lockedVoice = false;
        _lockOwner.Reset();
    }
}

void SoundController::PauseAudio(AudioIdentifier audioIdentifier) {
    if (Audio* audio = GetAudioFromIdentifier(audioIdentifier))
        if (Engine::AudioSource* source = audio->Source()) source->Pause();
}

void SoundController::UpdateVolume(AudioType audioType, float volume, bool savePrefs) {
    // A value outside 0-1 is not a volume: nothing changes and nothing is stored.
    if (!_volumeSettings.Set(audioType, volume)) return;
    for (const auto& ref : _audioSources) {
        Audio* audio = ref.Get();
        if (!audio || audio->Type() != audioType) continue;
        if (Engine::AudioSource* source = audio->Source()) source->SetVolume(audio->VolumeFactor() * volume);
    }
    if (savePrefs) SaveVolumeSettings(audioType);
}

void SoundController::SaveVolumeSettings(AudioType audioType) {
    // Not flushed here: the next saving write or the platform at exit takes it to disk.
    if (Engine::PreferenceStore* store = Engine::PreferenceStore::Current())
        store->SetFloat(VolumeKey(audioType), _volumeSettings.Get(audioType));
}

void SoundController::LoadVolumeSettings() {
    const Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    if (!store) return;
    for (AudioType type : {AudioType::Music, AudioType::SoundEffect, AudioType::Voice})
        _volumeSettings.Set(type, store->GetFloat(VolumeKey(type), DefaultVolume));
}

}  // namespace Quillfin::Audio

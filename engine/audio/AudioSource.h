#pragma once
// A component that plays clips: one main play (Play/Pause/Stop) plus any number of overlapping one-shots.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace Engine {

class AudioSystem;

/// Playback advances with the game clock in the world's AudioSystem (30 steps a second, the same with a
/// sound device and without one), so IsPlaying turns false on the frame the clip's length is reached.
/// Without an AudioSystem in the world nothing plays.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    /// The clip's name in the generated audio ("music/main", "voices/Welcome").
    const AudioClipAsset& Clip() const { return _clip; }
    /// Takes effect at the next Play.
    void SetClip(AudioClipAsset clip);
    /// A clip made in code (tests, tones); takes the place of the named one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    /// 0 to 1; values outside are clamped. Applies at once to what is playing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Loops the main play (not one-shots).
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// Plays once when the component starts.
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    /// Starts the clip from its beginning; on a paused source, continues where it was paused instead.
    void Play();
    /// Holds the main play and the one-shots where they are; Play continues them.
    void Pause();
    /// Ends the main play and every one-shot.
    void Stop();
    /// Plays `clip` once on top of whatever plays, at Volume() x `volumeScale`.
    void PlayOneShot(const AudioClipAsset& clip, float volumeScale = 1.0f);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    /// The source's own clip as a one-shot.
    void PlayOneShot(float volumeScale = 1.0f);

    /// The main play or a one-shot is sounding (not paused, not finished).
    bool IsPlaying() const;
    bool IsPaused() const { return _paused; }
    /// Seconds into the main play (0 when stopped).
    double Time() const { return _main.clip ? _main.position : 0.0; }
    /// The length of the clip Play would play, in seconds (0 when it has none).
    double ClipLength();
    /// The game's name for what this source plays, for the play log (-1 when unknown).
    void SetLabel(int identifier, int type) {
        _labelIdentifier = identifier;
        _labelType = type;
    }

    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;

    struct Playback {
        std::shared_ptr<const AudioClip> clip;  // null: nothing
        int voice = -1;                         // backend voice, -1 when the backend could not play it
        double position = 0;                    // seconds
        float scale = 1;                        // one-shot share of the volume
        float duck = 1;                         // the ducking gain on it (AudioSystem::SetDucking)
        int type = -1;                          // the game's audio type, -1 when unknown
        bool loop = false;
    };

    std::shared_ptr<const AudioClip> ResolveClip(const AudioClipAsset& name);
    bool StartPlayback(Playback& p, std::shared_ptr<const AudioClip> clip, float scale, bool loop,
                       bool oneShot);
    /// Stops (or, when it reached its end, finishes) a playback and empties it.
    void EndPlayback(Playback& p, bool reachedEnd = false);
    /// Puts `gain` on every playback of that type (its volume x gain is what the backend plays).
    void ApplyDucking(int type, float gain);
    /// Moves every playback on by `seconds`; ends those that reached their length.
    void Advance(double seconds);
    AudioSystem* System() const;

    AudioClipAsset _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;

    std::shared_ptr<const AudioClip> _codeClip;
    Playback _main;
    std::vector<Playback> _shots;
    bool _paused = false;
    int _labelIdentifier = -1;
    int _labelType = -1;
};

}  // namespace Engine

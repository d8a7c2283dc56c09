#pragma once
// The world's audio: the backend, the clip library, the clock of every playing source and the play log.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/MixLevels.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace Engine {

class AudioSource;

/// One play as the automation driver sees it.
struct AudioPlayRecord {
    std::string object;   // the source's object name
    std::string clip;     // clip name
    int identifier = -1;  // the game's identifier of the clip, -1 when unknown
    int type = -1;        // the game's audio type, -1 when unknown
    float volume = 0;     // 0-1, as heard
    bool loop = false;
    bool oneShot = false;
    double gameTime = 0;  // seconds, when the play started
    double position = 0;  // seconds into the clip (NowPlaying only)
};

/// Advances every source by one frame (1/30 s) in EndFrame.
class AudioSystem final : public System {
public:
    /// Takes the backend; a null one is replaced by the silent backend.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    /// Adds an AudioSystem to `world`: the SDL_mixer backend, or the silent one when `silent` is true or no
    /// device opens (a message says so). With `lockstep` the game keeps pace with the device.
    static AudioSystem& Install(World& world, bool silent, bool lockstep = false);

    AudioBackend& Backend() { return *_backend; }
    AudioClipLibrary& Clips() { return _clips; }

    /// Fills in the game's identifier and type of a clip name for the play log.
    using ClipDescriber = std::function<std::pair<int, int>(const std::string& clip)>;
    void SetClipDescriber(ClipDescriber describer) { _describer = std::move(describer); }

    /// While a play of `voiceType` sounds (not paused), every play of `musicType` steps back by
    /// MusicDucking's depth and comes back after: types as the describer or a source's label gives them.
    /// Off until set; -1 turns it off.
    void SetDucking(int voiceType, int musicType);
    /// The gain ducking puts on the music now (1 when no voice sounds).
    float MusicGain() const { return _ducking.Gain(); }

    /// What sounds now (paused plays excluded), in the order the plays started.
    std::vector<AudioPlayRecord> NowPlaying() const;
    /// Every play started since the last call (at most the last 1000), oldest first; empties the log.
    std::vector<AudioPlayRecord> TakePlays();

    void EndFrame(World& world) override;

private:
    friend class AudioSource;
    void Track(AudioSource& source);
    void RecordPlay(const AudioSource& source, const std::string& clip, float volume, bool loop,
                    bool oneShot);
    AudioPlayRecord Describe(const AudioSource& source, const std::string& clip) const;
    /// The ducking gain a play of that type gets now.
    float DuckGain(int type) const { return type >= 0 && type == _duckedType ? _ducking.Gain() : 1.0f; }

    std::unique_ptr<AudioBackend> _backend;
    AudioClipLibrary _clips;
    ClipDescriber _describer;
    std::vector<Ref<AudioSource>> _sources;  // those with something to play
    std::vector<AudioPlayRecord> _log;
    int _duckingType = -1;  // the type whose plays duck the other
    int _duckedType = -1;
    MusicDucking _ducking;
};

}  // namespace Engine

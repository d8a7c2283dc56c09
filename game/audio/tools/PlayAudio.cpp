// mossaria_play_audio: plays catalogue sounds one after another through the engine's audio, in real time.
// For hearing (or, with SDL_AUDIODRIVER=disk, measuring) what the build made:
//
//   mossaria_play_audio --locale fr --max-seconds 3 Main Do Re Welcome
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/audio/AudioCatalogue.h"

namespace {

// Returns 2 so that main can hand it straight back as the exit status, distinct from the 1 that
// means some names did not play.
int Usage() {
    std::fprintf(stderr,
                 "usage: mossaria_play_audio [--locale CODE] [--max-seconds S] [--silent] NAME...\n"
                 "  NAME is an identifier (Main, Do, Welcome) or a clip name (music/race)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string locale = "en";
    double maxSeconds = 1e9;
    bool silent = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The bounds test keeps argv[++i] inside the array. An option given last without its value
        // fails it and falls through to the dash branch, which prints the usage.
        if (arg == "--locale" && i + 1 < argc) {
            locale = argv[++i];
        } else if (arg == "--max-seconds" && i + 1 < argc) {
            maxSeconds = std::atof(argv[++i]);
            // Negated rather than written as maxSeconds <= 0, so that NaN is refused too.
            // std::atof gives 0 for text that is not a number, so "abc" also ends here.
            if (!(maxSeconds > 0)) return Usage();
        } else if (arg == "--silent") {
            silent = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            names.push_back(arg);
        }
    }
    if (names.empty()) return Usage();

    Engine::World world;
    auto& audio = Engine::AudioSystem::Install(world, silent);
    audio.Clips().SetLocale(locale);
    auto& source = world.CreateObject("Player").AddComponent<Engine::AudioSource>();
    source.SetPlayOnAwake(false);

    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Engine::World::kFrameDuration));
    int failures = 0;
    for (const auto& name : names) {
        const auto* row = Quillfin::Audio::FindAudioByName(name);
        // A name without a catalogue row is taken as the clip name itself, which is how
        // "music/race" gets through.
        const std::string clip = row ? row->clip : name;
        source.SetClip(Engine::AudioClipAsset{clip});
        const double length = source.ClipLength();
        source.Play();
        // Asked straight after Play(), before any tick: a source that is not playing now never
        // started. The remaining names still get their turn, and the failure shows in the exit
        // status.
        if (!source.IsPlaying()) {
            std::fprintf(stderr, "mossaria_play_audio: %s: no clip %s\n", name.c_str(), clip.c_str());
            ++failures;
            continue;
        }
        // Frames paced at 30 a second, so the device plays as long as the game clock says.
        int frames = 0;
        // The deadline moves on by a fixed step from this start, not from the time of waking, so
        // late wake-ups do not add up.
        auto next = Clock::now();
        // The cap is tested before each tick. At 30 frames a second and a cap of 0.05, frames 0
        // and 1 pass (0 and 0.033) and 2 (0.067) stops, so two ticks run.
        while (source.IsPlaying() && frames * Engine::World::kFrameDuration < maxSeconds) {
            world.Tick();
            ++frames;
            if (!silent) {
                next += frame;
                std::this_thread::sleep_until(next);
            }
        }
        // Needed when the cap ended the loop, as the source is then still playing.
        source.Stop();
        std::printf("%-20s %-28s %7.3f s long, played %6.3f s on %s\n", name.c_str(), clip.c_str(), length,
                    frames * Engine::World::kFrameDuration, audio.Backend().Name());
    }
    return failures ? 1 : 0;
}

// Writes every synthesised sound of the game as WAV under the given folder: music/, effects/, piano/.
#include <cstdio>
#include <filesystem>

#include "Effects.h"
#include "Music.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mossaria_synth OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    int written = 0;
    // Music sits a little under effects and voices so that speech stays clear over it at equal volumes.
    for (auto& piece : Synth::GamePieces()) {
        Synth::Mix mix = Synth::Compose(piece.style);
        mix.Level(-22.0);
        if (!mix.Write(out / (piece.clip + ".wav"), false)) {
            std::fprintf(stderr, "mossaria_synth: cannot write %s\n",
                         (out / (piece.clip + ".wav")).string().c_str());
            return 1;
        }
        ++written;
    }
    for (auto& effect : Synth::GameEffects()) {
        effect.mix.Level(-18.0);
        if (!effect.mix.Write(out / (effect.clip + ".wav"), true)) {
            std::fprintf(stderr, "mossaria_synth: cannot write %s\n",
                         (out / (effect.clip + ".wav")).string().c_str());
            return 1;
        }
        ++written;
    }
    std::printf("mossaria_synth: %d sounds in %s\n", written, out.string().c_str());
    return 0;
}

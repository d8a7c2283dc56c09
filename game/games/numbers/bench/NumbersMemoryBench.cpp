// What twenty rounds of "CountTo9" hold (its nine questions of sea animals make it the heaviest counting
// game), counted by the engine (pictures and sounds): the robot child wins the game round after round through
// the real scenes, headless. Prints the peak after the first round and the highest after any later one
// (within a tenth of the first is the budget), and the main menu's bytes on its first visit and at the end
// (within the caches' budgets). `--rounds N` plays N rounds.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/bench/PlaySession.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/HeldBytes.h"
#include "engine/render/RenderDevice.h"

int main(int argc, char** argv) {
    int rounds = 20;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[i + 1]);
    constexpr double kMiB = 1024.0 * 1024.0;
    Mossaria::PlaySession session("numbers-memory");
    if (!session.Installed()) return 1;
    const std::int64_t firstMenu = session.HeldOnMainMenu();
    Engine::HeldBytes::ResetPeak();
    if (session.Play("CountTo9").find(" won in ") == std::string::npos) return 1;
    const std::int64_t firstPeak = Engine::HeldBytes::Peak();
    for (int round = 2; round <= rounds; ++round)
        if (session.Play("CountTo9").find(" won in ") == std::string::npos) {
            std::fprintf(stderr, "round %d not won\n", round);
            return 1;
        }
    const std::int64_t lastPeak = Engine::HeldBytes::Peak();
    const std::int64_t lastMenu = session.HeldOnMainMenu();
    const std::int64_t budget =
        Engine::RenderDevice::kDefaultRasterBudget + Engine::AudioClipLibrary::kDefaultIdleBudget;
    std::printf(
        "CountTo9, %d rounds: peak %.1f MiB after the first, %.1f MiB after all (limit %.1f); main menu "
        "%.1f MiB first, %.1f MiB last (limit %.1f)\n",
        rounds, firstPeak / kMiB, lastPeak / kMiB, firstPeak * 1.1 / kMiB, firstMenu / kMiB, lastMenu / kMiB,
        (firstMenu + budget) / kMiB);
    return lastPeak <= firstPeak * 11 / 10 && lastMenu <= firstMenu + budget ? 0 : 1;
}

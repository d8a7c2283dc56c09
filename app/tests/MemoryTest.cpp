// A child playing round after round: the bytes the engine holds for pictures and sounds stay where the
// first round left them, and the main menu holds what it held on its first visit (within the caches'
// budgets).
#include <gtest/gtest.h>

#include "app/bench/PlaySession.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/render/RenderDevice.h"

using namespace Mossaria;

namespace {

constexpr const char* kGame = "TheRightShape";
constexpr int kRounds = 6;
constexpr double kMiB = 1024.0 * 1024.0;

TEST(Memory, RoundsOfAGameStayWithinATenthOfTheFirstRoundsPeak) {
    PlaySession session("memory-rounds");
    ASSERT_TRUE(session.Installed());
    const std::int64_t firstMenu = session.HeldOnMainMenu();
    Engine::HeldBytes::ResetPeak();
    ASSERT_NE(session.Play(kGame).find(" won in "), std::string::npos);
    const std::int64_t firstPeak = Engine::HeldBytes::Peak();
    ASSERT_GT(firstPeak, 0);
    const std::int64_t budget =
        Engine::RenderDevice::kDefaultRasterBudget + Engine::AudioClipLibrary::kDefaultIdleBudget;
    for (int round = 2; round <= kRounds; ++round) {
        const std::string line = session.Play(kGame);
        ASSERT_NE(line.find(" won in "), std::string::npos) << line;
        const std::int64_t menu = session.HeldOnMainMenu();
        EXPECT_LE(Engine::HeldBytes::Peak(), firstPeak * 11 / 10)
            << "round " << round << ": peak " << Engine::HeldBytes::Peak() / kMiB << " MiB, first round's "
            << firstPeak / kMiB << " MiB";
        EXPECT_LE(menu, firstMenu + budget) << "round " << round;
    }
}

}  // namespace

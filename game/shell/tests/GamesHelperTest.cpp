// Game ids to scenes, catalogue lookups with and without a data controller, and the random-mode draw.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/data/DataController.h"
#include "game/shell/GamesHelper.h"

using namespace Quillfin::Utils;
using Quillfin::Data::DataController;

// Calls GamesHelper's static functions directly and loads no scene. The id, digit and
// draw-position tests need no world, while the lookup and random-mode tests make a World current
// and add a DataController, whose catalogue the helper then reads. A record changed through that
// controller is therefore seen by the next helper call. The draw keeps its state in an int owned
// by the caller, which has to be the same variable from one draw to the next.
TEST(GamesHelper, PianoMelodiesShareOneScene) {
    int melodies = 0;
    for (const auto& e : Quillfin::Data::GameCatalogue::Build()) {
        const bool melody = e.Id.starts_with("PlayPianoMelody");
        melodies += melody;
        // Ids with the melody prefix share the bare prefix as their scene, so PlayPianoMelody4
        // gives PlayPianoMelody; other ids are their own scene names.
        EXPECT_EQ(GamesHelper::SceneForGame(e.Id), melody ? "PlayPianoMelody" : e.Id);
    }
    EXPECT_EQ(melodies, 7);
    EXPECT_FALSE(GamesHelper::IsPlayPianoMelodyGame("PlayPianoFree"));
}

TEST(GamesHelper, MelodyNumberComesFromTheId) {
    struct Case {
        const char* game;
        int expected;
    };
    // The current melody is 5 and the default 1 in every case.
    const Case cases[] = {
        {"PlayPianoMelody4", 4},   {"PlayPianoMelody", 5},   {"PlayPianoMelodyX", 1},
        {"PlayPianoMelody12", 12}, {"PlayPianoMelody3a", 1}, {"PlayPianoMelody99999999999", 1},
    };
    // With current 5 and default 1, a suffix that is wholly digits wins (12 gives 12), the bare
    // prefix keeps the current 5, and a suffix that is not a number or overflows an int
    // (99999999999) falls back to 1.
    for (const Case& c : cases)
        EXPECT_EQ(GamesHelper::MelodyNumberFor(c.game, 5, 1), c.expected) << c.game;
    EXPECT_EQ(GamesHelper::GameNameForScene("PlayPianoMelody", 6), "PlayPianoMelody6");
    EXPECT_EQ(GamesHelper::GameNameForScene("PlayPianoFree", 6), "PlayPianoFree");
}

TEST(GamesHelper, DigitVoices) {
    using Quillfin::Audio::AudioIdentifier;
    // Only single digits have a voice of their own: 10 and -3 both get Zero.
    const std::pair<int, AudioIdentifier> cases[] = {
        {0, AudioIdentifier::Zero}, {1, AudioIdentifier::One},   {5, AudioIdentifier::Five},
        {9, AudioIdentifier::Nine}, {10, AudioIdentifier::Zero}, {-3, AudioIdentifier::Zero},
    };
    for (const auto& [number, voice] : cases)
        EXPECT_EQ(GamesHelper::GetAudioIdentifierFromNumber(number), voice) << number;
}

TEST(GamesHelper, LookupsAnswerSafelyWithoutTheCatalogue) {
    // No DataController exists yet, so the lookups give false, 0 and no game instead of failing.
    EXPECT_FALSE(GamesHelper::NeedLoadingScreen("ColoringSea"));
    EXPECT_EQ(GamesHelper::GetSuccessesForGame("ColoringSea"), 0);
    int previous = GamesHelper::NoGameSelected;
    EXPECT_FALSE(GamesHelper::DrawRandomGame(previous).has_value());

    Engine::World world;
    world.MakeCurrent();
    DataController& data = world.CreateObject("Data").AddComponent<DataController>();
    data.Games().Find("CountTo9")->SetSuccesses(3);
    EXPECT_TRUE(GamesHelper::NeedLoadingScreen("ColoringSea"));
    EXPECT_FALSE(GamesHelper::NeedLoadingScreen("TheRightShape"));
    EXPECT_FALSE(GamesHelper::NeedLoadingScreen("NotAGame"));
    EXPECT_EQ(GamesHelper::GetSuccessesForGame("CountTo9"), 3);
    // An unknown id gets the same 0 as a missing controller.
    EXPECT_EQ(GamesHelper::GetSuccessesForGame("NotAGame"), 0);
}

TEST(GamesHelper, RandomModeNeverRepeatsAndDrawsOnlyEligibleGames) {
    // A fixed seed makes the 200 draws the same on each run.
    Engine::Random::Seed(99);
    Engine::World world;
    world.MakeCurrent();
    DataController& data = world.CreateObject("Data").AddComponent<DataController>();

    int previous = GamesHelper::NoGameSelected;
    std::string last;
    std::set<std::string> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        // The loop never assigns `previous` itself: the draw has to update it, or the comparison
        // with `last` would soon fail.
        const auto game = GamesHelper::DrawRandomGame(previous);
        ASSERT_TRUE(game.has_value());
        const auto* record = data.Games().Find(*game);
        ASSERT_NE(record, nullptr) << *game;
        EXPECT_TRUE(record->InRandomMode()) << *game;
        EXPECT_NE(*game, last) << "draw " << draw;
        last = *game;
        drawn.insert(*game);
    }
    // 200 draws over 81 games reach well over half of them; a stuck draw would not.
    EXPECT_GT(drawn.size(), 60u);
    // Ends the fixed sequence so that later tests do not inherit it.
    Engine::Random::Reseed();
}

TEST(GamesHelper, DrawPositionEdgeCounts) {
    EXPECT_EQ(GamesHelper::DrawRandomGamePosition(0, -1), GamesHelper::NoGameSelected);
    EXPECT_EQ(GamesHelper::DrawRandomGamePosition(1, 0), 0);  // one game: it may come again, and no hang
    // With position 0 excluded only 1 is left. A draw that ignored the previous position would
    // pass all twenty rounds about once in a million runs.
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(GamesHelper::DrawRandomGamePosition(2, 0), 1);
    for (int round = 0; round < 20; ++round) {
        const int p = GamesHelper::DrawRandomGamePosition(3, 7);  // a stale previous position is no bar
        EXPECT_TRUE(p >= 0 && p < 3);
    }
}

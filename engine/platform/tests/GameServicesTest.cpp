// The local game services: sign-in by folder, saved games by safe file names, achievements, injected faults,
// and every answer arriving later through the main-thread queue.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/platform/LocalGameServices.h"
#include "tests/support/TempDir.h"

using namespace Engine;
using MossariaTest::TempDir;

namespace {

// These tests run LocalGameServices against a temporary folder that plays the cloud. The fixture
// wraps each asynchronous request in a helper that starts it, checks that no answer came inside
// the call, pumps the shared queue once and compares the status with the expected one. Tests
// therefore read as plain sequences: sign in, open a saved game, then read or commit with the
// handle that Open returned. A second service on the same folder stands for another device or a
// later start. The last test checks the queue's own pumping order.
std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// The queue and folder belong to the fixture, so they outlive the services that the tests create
// as locals and that refer to them.
class GameServicesTest : public ::testing::Test {
protected:
    // Runs one request to its answer, checking that the answer did not come inside the call.
    template <class Call>
    void Answer(Call call, bool& answered) {
        // The flag is shared with the caller's callback and is an out parameter because ASSERT
        // macros need a function returning void. A failed ASSERT leaves only this helper; the
        // calling test goes on.
        answered = false;
        call();
        ASSERT_FALSE(answered) << "the answer came inside the call";
        queue.Pump();
        ASSERT_TRUE(answered);
    }
    void SignIn(LocalGameServices& s, RequestStatus expected) {
        bool answered = false;
        Answer(
            [&] {
                s.SignIn([&](RequestStatus st) {
                    answered = true;
                    EXPECT_EQ(st, expected);
                });
            },
            answered);
    }
    SavedGame Open(LocalGameServices& s, const std::string& name, RequestStatus expected) {
        bool answered = false;
        // Stays a default, unopened game if no answer arrives.
        SavedGame game;
        Answer(
            [&] {
                s.OpenSavedGame(name, DataSource::ReadCacheOrNetwork,
                                ConflictResolution::UseMostRecentlySaved, [&](RequestStatus st, SavedGame g) {
                                    answered = true;
                                    EXPECT_EQ(st, expected);
                                    game = g;
                                });
            },
            answered);
        return game;
    }
    std::vector<std::uint8_t> Read(LocalGameServices& s, const SavedGame& g, RequestStatus expected) {
        bool answered = false;
        std::vector<std::uint8_t> out;
        Answer(
            [&] {
                s.ReadSavedGame(g, [&](RequestStatus st, std::vector<std::uint8_t> b) {
                    answered = true;
                    EXPECT_EQ(st, expected);
                    out = std::move(b);
                });
            },
            answered);
        return out;
    }
    void Commit(LocalGameServices& s, const SavedGame& g, const std::string& text, RequestStatus expected) {
        bool answered = false;
        Answer(
            [&] {
                // The handle that comes back is ignored, so tests go on using the one from Open,
                // also for several commits in a row.
                s.CommitUpdate(g, {}, Bytes(text), [&](RequestStatus st, SavedGame) {
                    answered = true;
                    EXPECT_EQ(st, expected);
                });
            },
            answered);
    }
    // This answer carries no status, so a signed-out service can be told only by its empty list.
    std::vector<Achievement> Achievements(LocalGameServices& s) {
        bool answered = false;
        std::vector<Achievement> out;
        Answer(
            [&] {
                s.LoadAchievements([&](std::vector<Achievement> a) {
                    answered = true;
                    out = std::move(a);
                });
            },
            answered);
        return out;
    }

    MainThreadQueue queue;
    TempDir dir;
};

TEST_F(GameServicesTest, SignedInExactlyWithAWritableCloudFolder) {
    // An empty folder path means there is no cloud, and sign-in is refused.
    LocalGameServices none(queue, "");
    SignIn(none, RequestStatus::NotSignedIn);
    EXPECT_FALSE(none.IsSignedIn());

    // Neither folder level exists yet. A successful sign-in must leave both created.
    LocalGameServices cloud(queue, dir / "cloud" / "nested");
    EXPECT_FALSE(cloud.IsSignedIn());  // not before sign-in
    SignIn(cloud, RequestStatus::Success);
    EXPECT_TRUE(cloud.IsSignedIn());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "cloud" / "nested"));

    // The folder becoming read-only during play reads as a sign-out.
    ::chmod((dir / "cloud" / "nested").c_str(), 0500);
    if (::access((dir / "cloud" / "nested").c_str(), W_OK) != 0) {  // root ignores modes
        // No call lies between the chmod and this check, so IsSignedIn can't rest on the earlier
        // sign-in result alone.
        EXPECT_FALSE(cloud.IsSignedIn());
        LocalGameServices readOnly(queue, dir / "cloud" / "nested");
        SignIn(readOnly, RequestStatus::NotSignedIn);
    }
    ::chmod((dir / "cloud" / "nested").c_str(), 0700);
}

TEST_F(GameServicesTest, SavedGamesRoundTripAndTheLastCommitWins) {
    LocalGameServices s(queue, dir / "cloud");
    SignIn(s, RequestStatus::Success);
    const SavedGame g = Open(s, "com.quillfin.mossaria.saving", RequestStatus::Success);
    ASSERT_TRUE(g.IsOpen());
    // A new game reads as Success with no bytes, not as a failure.
    EXPECT_TRUE(Read(s, g, RequestStatus::Success).empty());  // never written
    Commit(s, g, R"({"GamesDataOnCloud":[]})", RequestStatus::Success);
    Commit(s, g, R"({"GamesDataOnCloud":[{"Game":"Memory6","Successes":2}]})", RequestStatus::Success);
    // A commit replaces the whole content; nothing of the first one is left or merged.
    EXPECT_EQ(Read(s, g, RequestStatus::Success),
              Bytes(R"({"GamesDataOnCloud":[{"Game":"Memory6","Successes":2}]})"));
    EXPECT_TRUE(std::filesystem::exists(dir / "cloud" / "saves" / "com.quillfin.mossaria.saving.save"));

    // Another device's copy of the folder sees the same bytes.
    LocalGameServices other(queue, dir / "cloud");
    SignIn(other, RequestStatus::Success);
    EXPECT_EQ(Read(other, Open(other, "com.quillfin.mossaria.saving", RequestStatus::Success),
                   RequestStatus::Success),
              Bytes(R"({"GamesDataOnCloud":[{"Game":"Memory6","Successes":2}]})"));

    // One byte over the limit is refused before the stored bytes are touched.
    Commit(s, g, std::string(LocalGameServices::kMaxSavedGameBytes + 1, 'x'), RequestStatus::TooLarge);
    EXPECT_FALSE(Read(s, g, RequestStatus::Success).empty());  // the old bytes stay
}

// In "../../etc/passwd" the leading dot becomes %2E and each slash %2F, while the other dots stay,
// giving "%2E.%2F..%2Fetc%2Fpasswd". The percent sign is encoded too, as in "100%25"; otherwise a
// name that already contains "%2F" could land on the file of one containing a slash.
TEST_F(GameServicesTest, SavedGameNamesNeverFormPaths) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"com.quillfin.mossaria.saving", "com.quillfin.mossaria.saving"},
        {"../../etc/passwd", "%2E.%2F..%2Fetc%2Fpasswd"},
        {"..", "%2E."},
        {".hidden", "%2Ehidden"},
        {"a/b\\c", "a%2Fb%5Cc"},
        {"100%", "100%25"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {"new\nline", "new%0Aline"},
    };
    LocalGameServices s(queue, dir / "cloud");
    for (const auto& c : cases) {
        EXPECT_EQ(LocalGameServices::EncodeFileName(c.name), c.file);
        EXPECT_EQ(s.SavedGamePath(c.name).parent_path(), dir / "cloud" / "saves") << c.name;
    }
    SignIn(s, RequestStatus::Success);
    // Names must hold between one and kMaxNameBytes bytes. An empty name and one a byte too long
    // both fail, even when signed in.
    Open(s, "", RequestStatus::Failed);
    Open(s, std::string(LocalGameServices::kMaxNameBytes + 1, 'a'), RequestStatus::Failed);
    const SavedGame g = Open(s, "../escape", RequestStatus::Success);
    Commit(s, g, "x", RequestStatus::Success);
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.save"));
    EXPECT_TRUE(std::filesystem::exists(s.SavedGamePath("../escape")));
}

TEST_F(GameServicesTest, EachInjectedFaultFailsItsRequest) {
    {
        // A refused sign-in also decides what follows: Open answers NotSignedIn, not Failed.
        LocalGameServices s(queue, dir / "cloud");
        s.SetFaults({.refuseSignIn = true});
        SignIn(s, RequestStatus::NotSignedIn);
        EXPECT_FALSE(s.IsSignedIn());
        Open(s, "save", RequestStatus::NotSignedIn);
    }
    LocalGameServices s(queue, dir / "cloud");
    SignIn(s, RequestStatus::Success);
    // Opened before any fault is set, so the read and commit faults below meet a valid handle.
    const SavedGame g = Open(s, "save", RequestStatus::Success);
    Commit(s, g, "old", RequestStatus::Success);

    // Each call replaces the whole set of faults, and fields not named fall back to their
    // defaults. That is why the empty set further down makes reading work again.
    s.SetFaults({.failOpen = true});
    EXPECT_FALSE(Open(s, "save", RequestStatus::Failed).IsOpen());
    s.SetFaults({.failRead = true});
    EXPECT_TRUE(Read(s, g, RequestStatus::Failed).empty());
    s.SetFaults({.failCommit = true});
    Commit(s, g, "new", RequestStatus::Failed);
    s.SetFaults({});
    // Still "old", so the failed commit changed nothing on disk.
    EXPECT_EQ(Read(s, g, RequestStatus::Success), Bytes("old"));

    // Signed out during play: every request answers "not signed in" and nothing is written.
    s.SignOut();
    EXPECT_FALSE(s.IsSignedIn());
    // The handle was opened while signed in, but that does not carry it past the sign-out.
    Commit(s, g, "after", RequestStatus::NotSignedIn);
    Read(s, g, RequestStatus::NotSignedIn);
    EXPECT_TRUE(Achievements(s).empty());
}

TEST_F(GameServicesTest, AchievementsRecordProgressRevealAndPersist) {
    LocalGameServices s(queue, dir / "cloud");
    // The second value says whether the achievement starts hidden.
    s.DefineAchievements({{"bronze-1", false}, {"gold-5", true}});
    SignIn(s, RequestStatus::Success);
    auto list = Achievements(s);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].id, "gold-5");
    EXPECT_TRUE(list[1].hidden);

    s.ReportProgress("bronze-1", 60);
    s.ReportProgress("bronze-1", 40);  // lower progress is not a step back
    s.RevealAchievement("gold-5");
    // An id that was never defined is dropped, so the list still has two entries afterwards.
    s.ReportProgress("unknown", 100);
    list = Achievements(s);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].percentCompleted, 60);
    EXPECT_FALSE(list[0].completed);
    EXPECT_FALSE(list[1].hidden);
    // Revealing an achievement changes only its visibility, not its progress.
    EXPECT_EQ(list[1].percentCompleted, 0);

    // Values above 100 are capped: 250 is stored as 100 and marks the achievement completed.
    s.ReportProgress("bronze-1", 250);
    // The first service is still alive here, so progress must reach the folder when it is
    // reported, not when the service is destroyed.
    LocalGameServices again(queue, dir / "cloud");
    again.DefineAchievements({{"bronze-1", false}, {"gold-5", true}});
    SignIn(again, RequestStatus::Success);
    list = Achievements(again);
    EXPECT_TRUE(list[0].completed);
    EXPECT_EQ(list[0].percentCompleted, 100);

    std::vector<Achievement> shown;
    // The screen callback also runs from the queue, so the list stays empty until the pump.
    again.SetAchievementsScreen([&](const std::vector<Achievement>& a) { shown = a; });
    again.ShowAchievementsUI();
    EXPECT_TRUE(shown.empty());
    queue.Pump();
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(GameServicesTest, DamagedAchievementFileIsKeptAndDefinitionsUsed) {
    std::filesystem::create_directories(dir / "cloud");
    // The three texts are broken JSON, a list that is not an array, and an entry whose fields have
    // the wrong types.
    const char* damaged[] = {
        "{broken", R"({"format":"mossaria-achievements","achievements":3})",
        R"({"format":"mossaria-achievements","achievements":[{"id":"a","percent":"x","hidden":1}]})"};
    for (const char* text : damaged) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the service looks for it. Each round overwrites the last file.
        std::ofstream(dir / "cloud" / "achievements.json") << text;
        LocalGameServices s(queue, dir / "cloud");
        s.DefineAchievements({{"a", true}});
        SignIn(s, RequestStatus::Success);
        const auto list = Achievements(s);
        ASSERT_EQ(list.size(), 1u) << text;
        EXPECT_EQ(list[0].percentCompleted, 0);
    }
}

TEST(MainThreadQueueTest, CallbacksPostedWhilePumpingWaitForTheNextPump) {
    MainThreadQueue q;
    std::vector<int> order;
    q.Post([&] {
        order.push_back(1);
        q.Post([&] { order.push_back(3); });
    });
    q.Post([&] { order.push_back(2); });
    // Pump runs only the two callbacks that were waiting when it began. The third, posted by the
    // first, stays pending, so a callback that posts itself again can't keep one pump running
    // forever.
    EXPECT_EQ(q.Pump(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(q.Pending(), 1u);
    q.Pump();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace

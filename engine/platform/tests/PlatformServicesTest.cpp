// The services of one run installed together: each reachable through Current(), answers pumped by the
// world's frames, preferences flushed and the link socket removed at shutdown.
#include <gtest/gtest.h>

#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformServices.h"
#include "tests/support/TempDir.h"

using namespace Engine;
using MossariaTest::TempDir;

namespace {

TEST(PlatformServicesTest, InstallsEveryServiceForARunAndFlushesAtShutdown) {
    TempDir dir;
    World world;
    PlatformConfig config;
    config.profileDir = dir / "profile";
    config.cloudDir = dir / "cloud";
    config.galleryDir = dir / "Pictures";
    config.stringsDir = AssetPaths::AssetsDir() / "strings";
    {
        // The inner scope destroys the services before the world they were given, and lets the
        // checks after it see what Current() returns once they are gone.
        PlatformServices services(world, config);
        ASSERT_EQ(PreferenceStore::Current(), &services.Preferences());
        ASSERT_EQ(GameServices::Current(), &services.Games());
        ASSERT_NE(Gallery::Current(), nullptr);
        ASSERT_NE(ReviewService::Current(), nullptr);
        ASSERT_NE(MainThreadQueue::Current(), nullptr);
        // The null test comes first in the condition, and a failed ASSERT ends the test, so the
        // next line can dereference Current().
        ASSERT_TRUE(Localization::Current() && Localization::Current()->IsReady());
        EXPECT_EQ(Localization::Current()->GetLocalizedString("General", "full-game-name"), "Mossaria");
        EXPECT_TRUE(services.Links().IsListening());

        // An answer arrives during a later frame of the world, not inside the call.
        bool signedIn = false;
        // The callback writes to a local by reference, so signedIn has to live until the Tick that
        // delivers the answer.
        GameServices::Current()->SignIn([&](RequestStatus s) { signedIn = s == RequestStatus::Success; });
        EXPECT_FALSE(signedIn);
        world.Tick();
        EXPECT_TRUE(signedIn);

        PreferenceStore::Current()->SetInt("LaunchCount", 1);
        // Shutdown is called by hand while the services still exist: the store stays reachable
        // afterwards and can be asked whether it is flushed. Current() is expected to be null only
        // after the destructor.
        services.Shutdown();
        EXPECT_TRUE(PreferenceStore::Current()->IsFlushed());
        EXPECT_FALSE(std::filesystem::exists(LaunchLink::SocketPath(config.profileDir)));
    }
    EXPECT_EQ(PreferenceStore::Current(), nullptr);
    EXPECT_EQ(Localization::Current(), nullptr);
    EXPECT_EQ(GameServices::Current(), nullptr);
    EXPECT_EQ(MainThreadQueue::Current(), nullptr);
    // A second store reads the same file from disk. The default is 0, so getting 1 proves that
    // Shutdown wrote the value without an explicit Flush.
    PreferenceStore reopened(config.profileDir / PlatformServices::kPreferenceFileName);
    EXPECT_EQ(reopened.GetInt("LaunchCount", 0), 1);
}

TEST(PlatformServicesTest, WithoutFoldersEverythingStillWorks) {
    World world;
    PlatformServices services(world, PlatformConfig{});
    PreferenceStore::Current()->SetString("your-name", "Léa");
    EXPECT_TRUE(PreferenceStore::Current()->Flush());  // in memory only
    EXPECT_TRUE(Localization::Current()->IsReady());
    EXPECT_TRUE(Localization::Current()->AvailableLocales().empty());
    // With no string tables a lookup gives nullopt, not an empty text or the key.
    EXPECT_EQ(Localization::Current()->GetLocalizedString("General", "full-game-name"), std::nullopt);
    bool answered = false;
    // The request is still answered at the next frame, but with NotSignedIn, so a caller waiting
    // for its callback does not hang.
    GameServices::Current()->SignIn([&](RequestStatus s) { answered = s == RequestStatus::NotSignedIn; });
    world.Tick();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(GameServices::Current()->IsSignedIn());
}

}  // namespace

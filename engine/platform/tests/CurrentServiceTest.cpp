// The installed instance of each service: one slot per service type, and never a pointer to a destroyed one.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/LocalGameServices.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

using namespace Engine;

namespace {

TEST(CurrentServiceTest, EachTypeHasItsOwnSlotAndADestroyedInstanceUninstallsItself) {
    auto store = std::make_unique<PreferenceStore>();
    auto other = std::make_unique<PreferenceStore>();
    MainThreadQueue queue;
    PreferenceStore::SetCurrent(store.get());
    MainThreadQueue::SetCurrent(&queue);
    EXPECT_EQ(PreferenceStore::Current(), store.get());
    EXPECT_EQ(MainThreadQueue::Current(), &queue);

    // An instance that is not installed goes without touching the installed one.
    other.reset();
    EXPECT_EQ(PreferenceStore::Current(), store.get());

    // The installed one going empties its own slot only.
    store.reset();
    EXPECT_EQ(PreferenceStore::Current(), nullptr);
    EXPECT_EQ(MainThreadQueue::Current(), &queue);

    MainThreadQueue::SetCurrent(nullptr);
    EXPECT_EQ(MainThreadQueue::Current(), nullptr);
}

TEST(CurrentServiceTest, DestroyedGameServicesNeverStayInstalled) {
    MossariaTest::TempDir cloud;
    MainThreadQueue queue;
    auto services = std::make_unique<LocalGameServices>(queue, cloud.Path());
    GameServices::SetCurrent(services.get());
    EXPECT_EQ(GameServices::Current(), services.get());
    services.reset();
    EXPECT_EQ(GameServices::Current(), nullptr);
}

}  // namespace

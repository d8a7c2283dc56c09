// In kiosk mode the main menu has no quit button: a child cannot leave to the desktop.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/shell/HiddenInKiosk.h"
#include "game/shell/tests/ShellFixture.h"

namespace {

class KioskShell : public ShellTest::ShellWorld {
protected:
    void TearDown() override {
        Engine::Application::SetKiosk(false);
        ShellWorld::TearDown();
    }
};

TEST_F(KioskShell, TheMainMenuShowsItsQuitButtonOnlyOutsideKioskMode) {
    for (const bool kiosk : {false, true}) {
        Engine::Application::SetKiosk(kiosk);
        ShellWorld::TearDown();  // a fresh start each time
        SetUp();
        ASSERT_TRUE(StartToMainMenu()) << kiosk;
        auto* hidden = world->FindObjectOfType<Quillfin::UI::HiddenInKiosk>(true);
        ASSERT_NE(hidden, nullptr);
        EXPECT_EQ(hidden->GetGameObject().Name(), "QuitButton");
        EXPECT_EQ(hidden->GetGameObject().ActiveInHierarchy(), !kiosk) << (kiosk ? "kiosk" : "normal");
    }
}

}  // namespace

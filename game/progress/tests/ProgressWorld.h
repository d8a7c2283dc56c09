#pragma once
// A headless world with every game type, a preference store over a profile folder, and a scene holding the
// data, achievements and wardrobe controllers as the loading scene configures them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameRegistration.h"
#include "game/data/DataController.h"
#include "game/progress/AchievementsController.h"
#include "game/progress/WardrobeDataController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace ProgressTest {

using Quillfin::Achievements::AchievementsController;
using Quillfin::Achievements::AchievementType;
using Quillfin::Data::DataController;
using Quillfin::Games::Wardrobe::WardrobeDataController;
using Quillfin::Games::Wardrobe::WardrobeOutfitType;

// The three long-lived controllers from their configured templates, as the loading scene holds them.
constexpr const char* kControllers = R"({"objects": [
  {"id": "data", "name": "DataController", "components": [{"type": "DataController"}]},
  {"id": "achievements", "use": "AchievementsController"},
  {"id": "wardrobe", "use": "WardrobeDataController"}]})";

class ProgressWorld : public ::testing::Test {
protected:
    void TearDown() override { CloseApp(); }

    // Starts the app over the profile folder: a new store and world, the controllers from their templates,
    // then the start-up's challenge check and wardrobe restore, in that order.
    void StartApp(bool startUp = true) {
        MakeWorld();
        world->RegisterScene("Controllers", [](Engine::World& w) {
            Engine::AssetProblems problems;
            Engine::SceneSystem::Of(w)->Loader().LoadText(kControllers, "Controllers", problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.Line();
        });
        ASSERT_TRUE(world->LoadSceneNow("Controllers"));
        ASSERT_NE(Achievements(), nullptr);
        ASSERT_NE(Wardrobe(), nullptr);
        ASSERT_NE(Data(), nullptr);
        if (startUp) {
            Achievements()->CheckChallenges(true);
            Wardrobe()->LoadWardrobePrefs();
        }
    }
    // Starts the whole app from its loading scene over the profile folder, up to the main menu.
    bool BootToMainMenu() {
        MakeWorld();
        if (!world->LoadSceneNow(Quillfin::FirstScene())) return false;
        return RunUntilScene("MainMenu", 15);
    }
    bool RunUntilScene(const std::string& scene, double seconds = 5) {
        return GameTest::RunUntilScene(*world, scene, seconds);
    }
    // A new store over the profile folder and a world with every engine and game type.
    void MakeWorld() {
        CloseApp();
        store = &profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, false);
        input = &GameTest::AddPlaySystems(*world);
        Quillfin::RegisterGame(*world);
    }
    void CloseApp() {
        world.reset();
        profile.Close();
        store = nullptr;
    }

    static AchievementsController* Achievements() { return AchievementsController::Instance(); }
    static WardrobeDataController* Wardrobe() { return WardrobeDataController::Instance(); }
    static DataController* Data() { return DataController::Instance(); }

    // Sets the count of the first `games` games of the catalogue and stores them, as wins would.
    void SetSuccesses(int games, int successes) {
        int i = 0;
        for (auto& entry : Data()->Games()) {
            if (i++ >= games) break;
            entry.Data.SetSuccesses(successes);
            Data()->SaveGameSuccesses(entry.Id, false);
        }
    }
    int Threshold(AchievementType type) { return Achievements()->GetAchievement(type)->Successes; }
    std::string Stored(const std::string& key) { return store->GetString(key, "<missing>"); }

    GameTest::TestProfile profile{"mossaria-wardrobe"};
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;
};

}  // namespace ProgressTest

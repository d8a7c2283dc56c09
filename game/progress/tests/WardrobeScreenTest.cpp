// The whole app from its loading scene: a challenge met in play marks its outfit new before the wardrobe
// opens, the wardrobe dresses the axolotl, pieces worn alone take the other kind off, the challenge lock
// opens its pop-up, and leaving stores the choice and dresses the congratulating axolotl, also after a
// restart.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/progress/ChallengePopUp.h"
#include "game/progress/GameInMenuButton.h"
#include "game/progress/WardrobeAxolotl.h"
#include "game/progress/WardrobeOutfitButton.h"
#include "game/progress/tests/ProgressWorld.h"
#include "game/shell/LongLivedPanels.h"
#include "game/shell/UIController.h"

using namespace ProgressTest;
using Quillfin::Games::Wardrobe::WardrobeAxolotl;
using Quillfin::Games::Wardrobe::WardrobeOutfitButton;

namespace {

class WardrobeScreenTest : public ProgressWorld {
protected:
    // The wardrobe through the main menu's button, as a child reaches it.
    void OpenWardrobe() {
        ASSERT_EQ(world->ActiveSceneName(), "MainMenu");
        Engine::GameObject* button = world->Find("WardrobeButton");
        ASSERT_NE(button, nullptr);
        button->GetComponent<Engine::Button>()->Click();
        ASSERT_TRUE(RunUntilScene("Wardrobe"));
        world->RunFrames(2);
    }
    void LeaveWardrobe() {
        world->Find("ReturnButton")->GetComponent<Engine::Button>()->Click();
        ASSERT_TRUE(RunUntilScene("MainMenu"));
    }
    // The toggle of that outfit in the clothes row or the hat row.
    WardrobeOutfitButton* Outfit(const char* row, const std::string& name) {
        for (Engine::Transform* child : world->Find(row)->GetTransform().Children())
            if (child->Owner().Name() == name) return child->Owner().GetComponent<WardrobeOutfitButton>();
        return nullptr;
    }
    Engine::Toggle* Toggle(const char* row, const std::string& name) {
        return Outfit(row, name)->GetGameObject().GetComponent<Engine::Toggle>();
    }
    static Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name) {
        for (Engine::Transform* child : parent.GetTransform().Children())
            if (child->Owner().Name() == name) return &child->Owner();
        return nullptr;
    }
    WardrobeAxolotl* ScreenAxolotl() { return world->Find("Axolotl")->GetComponent<WardrobeAxolotl>(); }
    WardrobeAxolotl* CongratsAxolotl() {
        auto* panels = world->FindObjectOfType<Quillfin::UI::LongLivedPanels>(true);
        return panels && panels->Axolotl() ? panels->Axolotl()->GetComponent<WardrobeAxolotl>() : nullptr;
    }
    // One game won up to that many successes, as its game controller stores it and checks the challenges.
    void WinUpTo(const std::string& game, int successes) {
        Data()->Games().Find(game)->SetSuccesses(successes);
        Data()->SaveGameSuccesses(game, false);
        Achievements()->CheckChallenges(false);
    }
};

}  // namespace

TEST_F(WardrobeScreenTest, AMetChallengeIsNewUntilTouchedAndTheChoiceDressesTheCongratulationsAfterARestart) {
    ASSERT_TRUE(BootToMainMenu());
    EXPECT_FALSE(world->Find("WardrobeButton")->GetTransform().Children().empty());
    EXPECT_FALSE(Wardrobe()->NewOutfits());

    WinUpTo("TheRightShape", Threshold(AchievementType::Bronze));
    EXPECT_EQ(Stored("wardrobe-EskimoHat-Hat-new"), "True");  // before the wardrobe is ever opened
    // The main menu, opened again, shows the wardrobe's badge.
    world->LoadScene("MainMenu");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    world->RunFrames(1);
    Engine::GameObject* badge = world->Find("wardrobe-new");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->ActiveSelf());

    OpenWardrobe();
    WardrobeOutfitButton* hood = Outfit("HatRow", "EskimoHat");
    ASSERT_NE(hood, nullptr);
    EXPECT_TRUE(Toggle("HatRow", "EskimoHat")->Interactable());
    EXPECT_TRUE(Child(hood->GetGameObject(), "New")->ActiveSelf());
    EXPECT_FALSE(Toggle("HatRow", "Santa")->Interactable());
    EXPECT_TRUE(Child(Outfit("HatRow", "Santa")->GetGameObject(), "ChallengeLock")->ActiveSelf());
    // The unlocked hood comes before the hats still locked.
    std::vector<std::string> hats;
    for (Engine::Transform* child : world->Find("HatRow")->GetTransform().Children())
        hats.push_back(child->Owner().Name());
    EXPECT_EQ(hats, (std::vector<std::string>{"None", "Cap", "Flower", "EskimoHat", "Unicorn", "Warlock",
                                              "Elf", "Santa"}));
    EXPECT_TRUE(Toggle("HatRow", "None")->IsOn());

    Toggle("HatRow", "EskimoHat")->SetIsOn(true);
    EXPECT_FALSE(Child(hood->GetGameObject(), "New")->ActiveSelf());
    EXPECT_EQ(Stored("wardrobe-EskimoHat-Hat-new"), "False");
    ASSERT_NE(ScreenAxolotl()->SelectedHat(), nullptr);
    LeaveWardrobe();
    EXPECT_EQ(Stored("wardrobe-hat"), "EskimoHat");
    ASSERT_NE(CongratsAxolotl(), nullptr);
    ASSERT_NE(CongratsAxolotl()->SelectedHat(), nullptr);

    // A restart finds the hood unlocked and worn, and the congratulating axolotl wears it on the next win.
    ASSERT_TRUE(BootToMainMenu());
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Hat), "EskimoHat");
    EXPECT_FALSE(Wardrobe()->NewOutfits());
    Quillfin::UI::UIController::Instance()->OpenCongrats(Threshold(AchievementType::Bronze));
    world->RunFrames(2);
    ASSERT_NE(CongratsAxolotl(), nullptr);
    ASSERT_NE(CongratsAxolotl()->SelectedHat(), nullptr);
    EXPECT_EQ(CongratsAxolotl()->SelectedClothes(), nullptr);
}

TEST_F(WardrobeScreenTest, APieceWornAloneTakesTheOtherKindOff) {
    ASSERT_TRUE(BootToMainMenu());
    WinUpTo("TheRightShape", Threshold(AchievementType::Silver));  // Skeleton (worn alone) and the hood
    OpenWardrobe();
    Toggle("HatRow", "Cap")->SetIsOn(true);
    Toggle("ClothesRow", "Skeleton")->SetIsOn(true);
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Hat), "None");
    EXPECT_TRUE(Toggle("HatRow", "None")->IsOn());
    EXPECT_EQ(ScreenAxolotl()->SelectedHat(), nullptr);
    ASSERT_NE(ScreenAxolotl()->SelectedClothes(), nullptr);
    // Any hat over the costume takes the costume off.
    Toggle("HatRow", "EskimoHat")->SetIsOn(true);
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Clothes), "None");
    EXPECT_TRUE(Toggle("ClothesRow", "None")->IsOn());
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Hat), "EskimoHat");
    // Ordinary clothes and a hat go together.
    Toggle("ClothesRow", "Sailor")->SetIsOn(true);
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Hat), "EskimoHat");
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Clothes), "Sailor");
}

TEST_F(WardrobeScreenTest, TheLockOfANewLockedOutfitClearsItsBadgeAndOpensThePopUp) {
    ASSERT_TRUE(BootToMainMenu());
    WinUpTo("TheRightShape", Threshold(AchievementType::Gold));
    WinUpTo("TheRightColor", Threshold(AchievementType::Gold));
    Wardrobe()->SetNewOutfit("Santa");  // as a new version announces it
    OpenWardrobe();
    WardrobeOutfitButton* santa = Outfit("HatRow", "Santa");
    EXPECT_TRUE(Child(santa->GetGameObject(), "New")->ActiveSelf());
    santa->OnClickOnChallengeLock();
    EXPECT_FALSE(Child(santa->GetGameObject(), "New")->ActiveSelf());
    EXPECT_EQ(Stored("wardrobe-Santa-Hat-new"), "False");
    auto* popupComponent = world->Find("WardrobeCanvas")->GetComponentInChildren<ChallengePopUp>(true);
    ASSERT_NE(popupComponent, nullptr);
    Engine::GameObject* popup = &popupComponent->GetGameObject();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(Child(*popup, "Status")->GetComponent<Engine::UIText>()->Text(), "2 / 5");
}

TEST_F(WardrobeScreenTest, OpeningShowsTheStoredOutfitsAndKeepsTheirNewMarks) {
    struct Case {
        const char* what;
        std::string clothes, hat;
        std::string newHat;  // a hat marked new before the screen opens, or empty
    };
    const std::vector<Case> cases = {
        {"a costume worn alone", "Skeleton", "None", ""},
        {"a new hat already worn", "Sailor", "EskimoHat", "EskimoHat"},
        {"a costume worn alone and a new hat not worn", "Skeleton", "None", "EskimoHat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloseApp();
        std::filesystem::remove(profile / "preferences.json");  // a first start
        ASSERT_TRUE(BootToMainMenu());
        WinUpTo("TheRightShape", Threshold(AchievementType::Gold));  // the hood and Skeleton (worn alone)
        for (const auto& group : Wardrobe()->Groups())
            for (const auto& outfit : group.Outfits)
                if (outfit.New) Wardrobe()->NewOutfitChecked(group.Type, outfit.Name);
        Wardrobe()->SetCurrentOutfit(WardrobeOutfitType::Clothes, c.clothes);
        Wardrobe()->SetCurrentOutfit(WardrobeOutfitType::Hat, c.hat);
        Wardrobe()->SaveWardrobePrefs();
        if (!c.newHat.empty()) Wardrobe()->SetNewOutfit(c.newHat);

        // The next start opens the wardrobe over what was stored.
        ASSERT_TRUE(BootToMainMenu());
        OpenWardrobe();
        world->RunFrames(3);
        EXPECT_TRUE(Toggle("ClothesRow", c.clothes)->IsOn());
        EXPECT_TRUE(Toggle("HatRow", c.hat)->IsOn());
        if (c.clothes != "None") {
            EXPECT_FALSE(Toggle("ClothesRow", "None")->IsOn());
            EXPECT_NE(ScreenAxolotl()->SelectedClothes(), nullptr);
        }
        if (c.hat != "None") {
            EXPECT_FALSE(Toggle("HatRow", "None")->IsOn());
            EXPECT_NE(ScreenAxolotl()->SelectedHat(), nullptr);
        }
        EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Clothes), c.clothes);
        EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Hat), c.hat);
        EXPECT_EQ(Stored("wardrobe-clothes"), c.clothes);
        EXPECT_EQ(Stored("wardrobe-hat"), c.hat);
        if (!c.newHat.empty()) {
            // Unseen by the child: the badge stays until the toggle is touched.
            EXPECT_TRUE(Child(Outfit("HatRow", c.newHat)->GetGameObject(), "New")->ActiveSelf());
            EXPECT_EQ(Stored("wardrobe-" + c.newHat + "-Hat-new"), "True");
        }
        LeaveWardrobe();
        EXPECT_EQ(Stored("wardrobe-clothes"), c.clothes);
        EXPECT_EQ(Stored("wardrobe-hat"), c.hat);
    }
}

TEST_F(WardrobeScreenTest, EachChoiceIsStoredAtOnceAndSurvivesQuittingOnTheScreen) {
    ASSERT_TRUE(BootToMainMenu());
    OpenWardrobe();
    // What the next start reads: the file on disk, not this run's memory.
    auto onDisk = [&](const std::string& key) {
        return Engine::PreferenceStore(profile / "preferences.json").GetString(key, "<missing>");
    };
    Toggle("ClothesRow", "Sailor")->SetIsOn(true);
    EXPECT_EQ(onDisk("wardrobe-clothes"), "Sailor");
    Toggle("HatRow", "Flower")->SetIsOn(true);
    EXPECT_EQ(onDisk("wardrobe-hat"), "Flower");

    // Quitting as the app does: the quit hook, the platform's last flush, the services go, then the world.
    world->NotifyQuit();
    store->Flush();
    profile.Close();
    world.reset();

    ASSERT_TRUE(BootToMainMenu());
    EXPECT_EQ(Stored("wardrobe-clothes"), "Sailor");
    EXPECT_EQ(Stored("wardrobe-hat"), "Flower");
    OpenWardrobe();
    EXPECT_TRUE(Toggle("ClothesRow", "Sailor")->IsOn());
    EXPECT_TRUE(Toggle("HatRow", "Flower")->IsOn());
    EXPECT_NE(ScreenAxolotl()->SelectedClothes(), nullptr);
    EXPECT_NE(ScreenAxolotl()->SelectedHat(), nullptr);
}

TEST_F(WardrobeScreenTest, MenuButtonsShowTheLevelReached) {
    ASSERT_TRUE(BootToMainMenu());
    Data()->Games().Find("TheRightShape")->SetSuccesses(Threshold(AchievementType::Silver));
    world->LoadScene("ShapesMenu");
    ASSERT_TRUE(RunUntilScene("ShapesMenu"));
    world->RunFrames(1);
    for (auto* button : world->FindObjectsOfType<Quillfin::UI::GameInMenuButton>()) {
        Engine::GameObject* shell = Child(button->GetGameObject(), "Shell");
        ASSERT_NE(shell, nullptr) << button->GameName();
        const std::string want =
            button->GameName() == "TheRightShape" ? "progress/shell_silver" : "progress/shell_none";
        EXPECT_EQ(shell->GetComponent<Engine::UIImage>()->Sprite().name, want) << button->GameName();
    }
}

// Levels, challenges and the wardrobe data as the loading scene configures them: thresholds, unlocks, new
// marks and worn outfits in the preference store, and what a restart finds.
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "engine/core/AssetPaths.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "game/progress/ChallengePopUp.h"
#include "game/progress/tests/ProgressWorld.h"

using namespace ProgressTest;
using Quillfin::Achievements::Challenge;

namespace {

class AchievementsTest : public ProgressWorld {};

nlohmann::json StringsOf(const std::string& code) {
    std::ifstream in(Engine::AssetPaths::AssetsDir() / "strings" / (code + ".json"));
    return nlohmann::json::parse(in);
}

}  // namespace

TEST_F(AchievementsTest, ConfiguredDataHoldsTogether) {
    StartApp();
    // Levels from the highest threshold down to None at 0, each rising with its level.
    const auto& levels = Achievements()->Achievements();
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[0].Type, AchievementType::Gold);
    EXPECT_EQ(levels[1].Type, AchievementType::Silver);
    EXPECT_EQ(levels[2].Type, AchievementType::Bronze);
    EXPECT_EQ(levels[3].Type, AchievementType::None);
    EXPECT_EQ(levels[3].Successes, 0);
    EXPECT_GT(levels[0].Successes, levels[1].Successes);
    EXPECT_GT(levels[1].Successes, levels[2].Successes);
    EXPECT_GT(levels[2].Successes, 0);
    for (const auto& level : levels)
        EXPECT_FALSE(level.Shell.name.empty()) << level.Id;

    // The ten platform achievements, each with its own outfit, text, voice and id.
    const std::vector<std::pair<AchievementType, int>> wanted = {
        {AchievementType::Bronze, 1},  {AchievementType::Bronze, 5},  {AchievementType::Bronze, 10},
        {AchievementType::Bronze, 15}, {AchievementType::Silver, 1},  {AchievementType::Silver, 5},
        {AchievementType::Silver, 10}, {AchievementType::Silver, 15}, {AchievementType::Gold, 1},
        {AchievementType::Gold, 5}};
    const auto& challenges = Achievements()->GetChallenges();
    ASSERT_EQ(challenges.size(), wanted.size());
    std::set<std::string> outfits, ids;
    std::set<int> voices;
    for (size_t i = 0; i < challenges.size(); ++i) {
        const Challenge& c = challenges[i];
        EXPECT_EQ(c.AchievementType, wanted[i].first) << c.Name;
        EXPECT_EQ(c.NbAchievements, wanted[i].second) << c.Name;
        outfits.insert(c.Outfit);
        ids.insert(c.GoogleId);
        voices.insert(static_cast<int>(c.DescriptionAudio));
        for (const char* code : {"en", "fr", "es", "de"}) {
            const auto table = StringsOf(code)["tables"]["Challenges"];
            EXPECT_TRUE(table.contains(c.DescriptionString)) << code << " " << c.DescriptionString;
        }
        // Every challenge outfit starts locked behind its challenge in at least one group.
        bool found = false;
        for (WardrobeOutfitType type : {WardrobeOutfitType::Clothes, WardrobeOutfitType::Hat})
            if (auto* o = Wardrobe()->GetOutfitFromName(type, c.Outfit)) {
                found = true;
                EXPECT_TRUE(o->Locked) << c.Outfit;
                EXPECT_EQ(o->LockType, Quillfin::Games::Wardrobe::WardrobeOutfitLockType::Challenge);
            }
        EXPECT_TRUE(found) << c.Outfit;
    }
    EXPECT_EQ(outfits.size(), 10u);
    EXPECT_EQ(ids.size(), 10u);
    EXPECT_EQ(voices.size(), 10u);

    // One group per kind, each with an unlocked "None" without a piece, every other outfit with one; a
    // locked outfit is always a challenge's.
    ASSERT_EQ(Wardrobe()->Groups().size(), 2u);
    for (const auto& group : Wardrobe()->Groups()) {
        const auto* none = Wardrobe()->GetOutfitFromName(group.Type, WardrobeDataController::NoOutfit);
        ASSERT_NE(none, nullptr) << group.Id;
        EXPECT_FALSE(none->Locked);
        EXPECT_EQ(none->Template.Get(), nullptr);
        int available = 0;
        for (const auto& o : group.Outfits) {
            if (o.Name != "None") {
                EXPECT_NE(o.Template.Get(), nullptr) << o.Name;
            }
            if (o.Locked) {
                EXPECT_TRUE(outfits.count(o.Name)) << o.Name;
            }
            if (!o.Locked && o.Name != "None") ++available;
        }
        EXPECT_GE(available, 1) << group.Id;
    }
}

TEST_F(AchievementsTest, ACountAtAThresholdReachesThatLevel) {
    StartApp();
    const int bronze = Threshold(AchievementType::Bronze), silver = Threshold(AchievementType::Silver),
              gold = Threshold(AchievementType::Gold);
    const struct {
        int successes;
        AchievementType level;
    } cases[] = {{0, AchievementType::None},        {bronze - 1, AchievementType::None},
                 {bronze, AchievementType::Bronze}, {silver - 1, AchievementType::Bronze},
                 {silver, AchievementType::Silver}, {gold - 1, AchievementType::Silver},
                 {gold, AchievementType::Gold},     {gold * 50, AchievementType::Gold}};
    for (const auto& c : cases) {
        EXPECT_EQ(Achievements()->GetAchievementType(c.successes), c.level) << c.successes;
        ASSERT_NE(Achievements()->GetAchievement(c.successes), nullptr);
        EXPECT_EQ(Achievements()->GetAchievement(c.successes)->Type, c.level);
    }
    // Below every threshold (a count the None entry does not hold) there is no entry.
    EXPECT_EQ(Achievements()->GetAchievement(-1), nullptr);
    EXPECT_EQ(Achievements()->GetAchievementType(-1), AchievementType::None);
}

TEST_F(AchievementsTest, OneGameJumpingToGoldMeetsEveryChallengeItReaches) {
    StartApp();
    // As after a cloud merge: one game goes from 0 to gold at once.
    SetSuccesses(1, Threshold(AchievementType::Gold));
    EXPECT_FALSE(Wardrobe()->NewOutfits());
    Achievements()->CheckChallenges(false);
    std::vector<std::string> met;
    for (const Challenge& c : Achievements()->GetChallenges())
        if (c.Success) met.push_back(c.Outfit);
    EXPECT_EQ(met, (std::vector<std::string>{"EskimoHat", "Skeleton", "Elf"}));
    // Elf exists in both groups: one challenge unlocks and marks both pieces, and stores both marks.
    for (WardrobeOutfitType type : {WardrobeOutfitType::Clothes, WardrobeOutfitType::Hat}) {
        const auto* elf = Wardrobe()->GetOutfitFromName(type, "Elf");
        ASSERT_NE(elf, nullptr);
        EXPECT_FALSE(elf->Locked);
        EXPECT_TRUE(elf->New);
    }
    EXPECT_EQ(Stored("wardrobe-Elf-Clothes-new"), "True");
    EXPECT_EQ(Stored("wardrobe-Elf-Hat-new"), "True");
    EXPECT_EQ(Stored("wardrobe-EskimoHat-Hat-new"), "True");
    EXPECT_TRUE(Wardrobe()->GetOutfitFromName(WardrobeOutfitType::Hat, "Santa")->Locked);

    // A second check finds nothing new: a mark cleared meanwhile stays cleared.
    Wardrobe()->NewOutfitChecked(WardrobeOutfitType::Hat, "Elf");
    Achievements()->CheckChallenges(false);
    EXPECT_FALSE(Wardrobe()->NewOutfit(WardrobeOutfitType::Hat, "Elf"));
    EXPECT_EQ(Stored("wardrobe-Elf-Hat-new"), "False");
}

TEST_F(AchievementsTest, AChallengeIsMetAtExactlyItsNumberOfGames) {
    StartApp();
    const Challenge* fiveBronze = Achievements()->GetChallengeForOutfit("EskimoCoat");
    ASSERT_NE(fiveBronze, nullptr);
    SetSuccesses(4, Threshold(AchievementType::Bronze));
    Achievements()->CheckChallenges(false);
    EXPECT_FALSE(fiveBronze->Success);
    EXPECT_FLOAT_EQ(Achievements()->GetChallengePercentCompleted(fiveBronze), 80.0f);
    SetSuccesses(5, Threshold(AchievementType::Bronze));
    Achievements()->CheckChallenges(false);
    EXPECT_TRUE(fiveBronze->Success);
    // Past the number needed, a met challenge reads exactly 100.
    SetSuccesses(9, Threshold(AchievementType::Bronze));
    Achievements()->CheckChallenges(false);
    EXPECT_FLOAT_EQ(Achievements()->GetChallengePercentCompleted(fiveBronze), 100.0f);
    EXPECT_LT(Achievements()->GetChallengePercentCompleted(Achievements()->GetChallengeForOutfit("School")),
              100.0f);
    EXPECT_EQ(Achievements()->GetChallengePercentCompleted(nullptr), 0.0f);
    EXPECT_EQ(Achievements()->GetChallengeForOutfit("eskimocoat"), nullptr);
}

TEST_F(AchievementsTest, AChallengeMetInPlayIsNewBeforeTheWardrobeOpensAndAfterARestart) {
    StartApp();
    SetSuccesses(1, Threshold(AchievementType::Bronze));
    Achievements()->CheckChallenges(false);
    EXPECT_TRUE(Wardrobe()->NewOutfits());
    EXPECT_EQ(Stored("wardrobe-EskimoHat-Hat-new"), "True");
    EXPECT_TRUE(store->IsFlushed());

    // The start-up check unlocks without writing; the stored mark is what the wardrobe then reads.
    StartApp();
    const auto* hood = Wardrobe()->GetOutfitFromName(WardrobeOutfitType::Hat, "EskimoHat");
    EXPECT_FALSE(hood->Locked);
    EXPECT_TRUE(hood->New);
    Wardrobe()->NewOutfitChecked(WardrobeOutfitType::Hat, "EskimoHat");
    Wardrobe()->SetCurrentOutfit(WardrobeOutfitType::Hat, "EskimoHat");
    Wardrobe()->SaveWardrobePrefs();

    StartApp();
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Hat), "EskimoHat");
    EXPECT_FALSE(Wardrobe()->NewOutfits());
}

TEST_F(AchievementsTest, AStartUpCheckWritesNothing) {
    StartApp();
    SetSuccesses(3, Threshold(AchievementType::Silver));
    CloseApp();
    StartApp(false);
    const auto before = store->Entries().size();
    Achievements()->CheckChallenges(true);
    EXPECT_EQ(store->Entries().size(), before);
    EXPECT_TRUE(Wardrobe()->NewOutfits());  // in memory until the stored marks are read
    Wardrobe()->LoadWardrobePrefs();
    EXPECT_FALSE(Wardrobe()->NewOutfits());  // never stored: the challenge was met before this run
}

TEST_F(AchievementsTest, ThePopUpShowsHowFarTheChildHasGot) {
    StartApp();
    // Two games at bronze for the five-games challenge.
    SetSuccesses(2, Threshold(AchievementType::Bronze));
    Achievements()->CheckChallenges(false);
    Engine::AssetProblems problems;
    Engine::SceneSystem::Of(*world)->Loader().LoadText(R"({"objects": [
      {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}]},
      {"id": "popup", "name": "ChallengePopUp", "parent": "canvas", "active": false, "components": [
        {"type": "RectTransform"},
        {"type": "ChallengePopUp", "fields": {"_achievementImage": "shell", "_challengeText": "text",
                                               "_slider": "slider", "_status": "status"}}]},
      {"id": "shell", "name": "Shell", "parent": "popup", "components": [{"type": "RectTransform"}, {"type": "UIImage"}]},
      {"id": "text", "name": "Text", "parent": "popup", "components": [{"type": "RectTransform"}, {"type": "UIText"}]},
      {"id": "status", "name": "Status", "parent": "popup", "components": [{"type": "RectTransform"}, {"type": "UIText"}]},
      {"id": "slider", "name": "Slider", "parent": "popup", "components": [{"type": "RectTransform"}, {"type": "Slider"}]}]})",
                                                       "PopUpTest", problems);
    for (const auto& p : problems)
        ADD_FAILURE() << p.Line();
    auto* popup = world->Find("Canvas")->GetComponentInChildren<ChallengePopUp>(true);
    ASSERT_NE(popup, nullptr);
    popup->OpenPopUp("Scarf");  // an outfit of no challenge: the pop-up stays hidden
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    popup->OpenPopUp("EskimoCoat");
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(world->Find("Status")->GetComponent<Engine::UIText>()->Text(), "2 / 5");
    EXPECT_FLOAT_EQ(world->Find("Slider")->GetComponent<Engine::Slider>()->Value(), 0.4f);
    EXPECT_EQ(world->Find("Shell")->GetComponent<Engine::UIImage>()->Sprite().name, "progress/shell_bronze");
    popup->ClosePopUp();
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
}

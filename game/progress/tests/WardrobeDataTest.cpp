// The wardrobe's worn outfits and new marks in the preference store: first launch, restarts, locked and
// unknown names, marks stored by hand, and the app's end.
#include "engine/core/Transform.h"
#include "game/progress/tests/ProgressWorld.h"

using namespace ProgressTest;

namespace {
// Follows worn outfits and new marks between the wardrobe controller's memory and the preference
// store. Calling StartApp again acts as a restart: it drops the world and the store, then opens
// both over the same profile folder, so only what was stored comes back. A normal start checks the
// challenges before it loads the wardrobe, because a stored outfit counts only if it is unlocked
// by then. Tests that need to change the store or the configuration before loading call
// StartApp(false) and load by hand.
class WardrobeDataTest : public ProgressWorld {};
}  // namespace

TEST_F(WardrobeDataTest, FirstLaunchWearsTheDefaultsWithNoNewMark) {
    StartApp();
    for (const auto& group : Wardrobe()->Groups())
        EXPECT_EQ(group.Current, group.Default) << group.Id;
    EXPECT_FALSE(Wardrobe()->NewOutfits());
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Hat), "None");
}

TEST_F(WardrobeDataTest, ChoicesSurviveARestartAndNoneTakesTheHatOff) {
    StartApp();
    Wardrobe()->SetCurrentOutfit(WardrobeOutfitType::Clothes, "Sailor");
    Wardrobe()->SetCurrentOutfit(WardrobeOutfitType::Hat, "Cap");
    // StartApp closes the old world without calling NotifyQuit, so the choices are saved by hand
    // before each restart.
    Wardrobe()->SaveWardrobePrefs();
    StartApp();
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Clothes), "Sailor");
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Hat), "Cap");
    Wardrobe()->SetCurrentOutfit(WardrobeOutfitType::Hat, "None");
    Wardrobe()->SaveWardrobePrefs();
    StartApp();
    // Taking the hat off is stored as the word "None"; a key that was absent would read as
    // "<missing>" here.
    EXPECT_EQ(Stored("wardrobe-hat"), "None");
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Hat), "None");
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Clothes), "Sailor");
}

TEST_F(WardrobeDataTest, WhatIsWornInMemoryIsStoredWhenTheAppQuits) {
    StartApp();
    // SaveWardrobePrefs is left out on purpose: the quit hook has to store this choice.
    Wardrobe()->SetCurrentOutfit(WardrobeOutfitType::Clothes, "Sailor");
    // The app's end: the quit hook, the platform's last flush, the services go, then the world.
    world->NotifyQuit();
    store->Flush();
    // The store closes before the world here, the reverse of CloseApp, so the world is destroyed
    // with no store open. StartApp then runs CloseApp again, which must cope with a world and a
    // profile that are already closed.
    profile.Close();
    world.reset();
    StartApp();
    EXPECT_EQ(Stored("wardrobe-clothes"), "Sailor");
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Clothes), "Sailor");
}

TEST_F(WardrobeDataTest, LockedAndUnknownNamesChangeNothing) {
    StartApp();
    // "Cap" is worn first so that any of the next three calls taking effect would show as a
    // different hat.
    Wardrobe()->SetCurrentOutfit(WardrobeOutfitType::Hat, "Cap");
    Wardrobe()->SetCurrentOutfit(WardrobeOutfitType::Hat, "Santa");   // locked behind its challenge
    Wardrobe()->SetCurrentOutfit(WardrobeOutfitType::Hat, "Sailor");  // clothes, not a hat
    Wardrobe()->SetCurrentOutfit(WardrobeOutfitType::Hat, "cap");     // names are exact
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Hat), "Cap");
    // A name that no outfit has must neither raise a new mark nor leave a key behind in the store.
    Wardrobe()->UnlockOutfit("Nothing", true);
    Wardrobe()->NewOutfitChecked(WardrobeOutfitType::Hat, "Nothing");
    EXPECT_FALSE(Wardrobe()->NewOutfits());
    EXPECT_FALSE(Wardrobe()->OutfitToWearAlone(WardrobeOutfitType::Clothes, "Nothing"));
    EXPECT_FALSE(store->HasKey("wardrobe-Nothing-Hat-new"));

    // A stored outfit still locked at start-up (its challenge not met) is ignored.
    store->SetString("wardrobe-hat", "Santa");
    store->SetString("wardrobe-clothes", "NoSuchThing");
    store->Flush();
    // No game has been won, so the challenge check leaves Santa locked, and both kinds fall back
    // to their default, "None".
    StartApp();
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Hat), "None");
    EXPECT_EQ(Wardrobe()->GetCurrentOutfit(WardrobeOutfitType::Clothes), "None");
}

TEST_F(WardrobeDataTest, StoredMarksReadInAnyCaseAndOtherTextKeepsTheConfiguredMark) {
    StartApp();
    // In the first three cases the configured mark is the opposite of the expected one, so they
    // pass only if the stored text is read, with its case and outer whitespace ignored. "yes" is
    // tried with both configured values to show that the mark is kept, not set to a fixed value.
    const struct {
        const char* stored;
        bool configured;
        bool expected;
    } cases[] = {{"True", false, true}, {" TRUE ", false, true}, {"\tfalse\n", true, false},
                 {"yes", true, true},   {"yes", false, false},   {"", true, true}};
    for (const auto& c : cases) {
        // Starting without the load leaves room to set the stored text and the configured mark
        // first; LoadWardrobePrefs then has to choose between them.
        StartApp(false);
        store->SetString("wardrobe-Cap-Hat-new", c.stored);
        Wardrobe()->GetOutfitFromName(WardrobeOutfitType::Hat, "Cap")->New = c.configured;
        Wardrobe()->LoadWardrobePrefs();
        EXPECT_EQ(Wardrobe()->NewOutfit(WardrobeOutfitType::Hat, "Cap"), c.expected)
            << "'" << c.stored << "'";
    }
}

TEST_F(WardrobeDataTest, AVersionMarksAnOutfitNewWithoutUnlockingIt) {
    StartApp();
    Wardrobe()->SetNewOutfit("Santa");
    // Santa exists both as clothes and as a hat, and SetNewOutfit takes only the name, so both are
    // marked.
    for (WardrobeOutfitType type : {WardrobeOutfitType::Clothes, WardrobeOutfitType::Hat}) {
        EXPECT_TRUE(Wardrobe()->NewOutfit(type, "Santa"));
        EXPECT_TRUE(Wardrobe()->GetOutfitFromName(type, "Santa")->Locked);
    }
    // This is read before SaveWardrobePrefs runs, so SetNewOutfit must store the mark itself.
    EXPECT_EQ(Stored("wardrobe-Santa-Clothes-new"), "True");
    Wardrobe()->SaveWardrobePrefs();
    // After a save the store also holds the values nobody changed: the default outfit and the
    // "False" marks.
    EXPECT_EQ(Stored("wardrobe-clothes"), "None");
    EXPECT_EQ(Stored("wardrobe-Scarf-Clothes-new"), "False");
}

TEST_F(WardrobeDataTest, ARowShowsTheAvailableOutfitsFirstEachPartInItsConfiguredOrder) {
    StartApp();
    using Quillfin::Games::Wardrobe::WardrobeOutfit;
    using Quillfin::Games::Wardrobe::WardrobeOutfits;
    auto outfit = [](const char* name, bool locked) {
        WardrobeOutfit o;
        o.Name = name;
        o.Locked = locked;
        return o;
    };
    WardrobeOutfits hats;
    hats.Id = "hat";
    hats.Type = WardrobeOutfitType::Hat;
    hats.Outfits = {outfit("A", true), outfit("B", false), outfit("C", true), outfit("D", false)};
    // From here the controller knows only these four hats, which the row's buttons refer to by
    // their Name field.
    Wardrobe()->Configure({hats});
    Engine::AssetProblems problems;
    Engine::SceneSystem::Of(*world)->Loader().LoadText(R"({"objects": [
      {"id": "row", "name": "Row", "components": [{"type": "WardrobeOutfitList"}]},
      {"id": "a", "name": "A", "parent": "row", "components": [{"type": "WardrobeHatButton", "fields": {"Name": "A"}}]},
      {"id": "b", "name": "B", "parent": "row", "components": [{"type": "WardrobeHatButton", "fields": {"Name": "B"}}]},
      {"id": "c", "name": "C", "parent": "row", "components": [{"type": "WardrobeHatButton", "fields": {"Name": "C"}}]},
      {"id": "d", "name": "D", "parent": "row", "components": [{"type": "WardrobeHatButton", "fields": {"Name": "D"}}]}]})",
                                                       "Row", problems);
    for (const auto& p : problems)
        ADD_FAILURE() << p.Line();
    // The children are loaded in the order A, B, C, D; the row has this one frame to rearrange
    // them.
    world->RunFrames(1);
    std::string order;
    for (Engine::Transform* child : world->Find("Row")->GetTransform().Children())
        order += child->Owner().Name();
    // B and D are unlocked and come first, then the locked A and C; within each part the
    // configured order stays.
    EXPECT_EQ(order, "BDAC");
}

// Scene-level tests of hide and seek and the egg hunt, played through injected pointer events on their real
// scenes (the scene's lists changed before its first frame where a case needs other data).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/FieldsJson.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "game/GameRegistration.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/MovingHelp.h"
#include "game/games/search/HideNSeekController.h"
#include "game/games/search/HideNSeekGoal.h"
#include "game/games/search/MagnifyingGlass.h"
#include "game/games/search/SearchForController.h"
#include "game/games/search/SearchForObject.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace {

using Quillfin::Audio::AudioIdentifier;
using Quillfin::Games::HideNSeek::HideNSeekController;
using Quillfin::Games::HideNSeek::HideNSeekGoal;
using Quillfin::Games::HideNSeek::MagnifyingGlass;
using Quillfin::Games::SearchFor::SearchForController;
using Quillfin::Games::SearchFor::SearchForObject;
using Quillfin::Utils::ObjectsHelper;
constexpr int kFps = Engine::World::kFrameRate;

// Boots a whole game for each test, with silent audio and injected pointers, and leaves it at the
// main menu. Time passes as frames are run, so waits are counted in frames: 2 * kFps is two
// seconds of play.
class SearchWorld : public ::testing::Test {
protected:
    int width = 1920;
    int height = 1080;

    void SetUp() override {
        store = &profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        input = &GameTest::AddPlaySystems(*world, width, height);
        Quillfin::RegisterGame(*world);
        // The recorder stands in for the real player, so a test can count the sounds asked for; it
        // is set before the first scene loads, to miss none.
        Quillfin::Games::Commons::GameAudio::SetPlayer(
            [this](AudioIdentifier id, bool) { sounds.push_back(id); });
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can count on
        // the main menu having been reached.
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu", 15));
    }
    void TearDown() override {
        // The recorder holds `this` and is kept outside the fixture, so it has to be removed
        // before the fixture dies. The world then goes before the profile closes, which keeps the
        // profile open while the scene is torn down.
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
        profile.Close();
    }

    // Opens the scene; `fields` go into its game controller before its first frame.
    void Open(const std::string& game, const nlohmann::json& fields = nlohmann::json::object()) {
        ASSERT_TRUE(world->LoadSceneNow(game));
        if (!fields.empty()) {
            auto* controller = world->FindObjectOfType<Quillfin::Games::Commons::GameController>();
            ASSERT_NE(controller, nullptr);
            // SearchForController reads its lists once, in Start, so data put in after the first
            // frame would change nothing that is already hidden.
            EXPECT_TRUE(Engine::FieldsFromJson(*controller, fields, *world).empty());
        }
        // The controller's Start places the objects; the second frame gives the new copies a frame
        // too before the test looks at them.
        world->RunFrames(2);
    }
    std::string ScoreText() {
        Engine::GameObject* o = world->Find("Score");
        auto* text = o ? o->GetComponent<Engine::UIText>() : nullptr;
        return text ? text->Text() : "";
    }
    int Count(AudioIdentifier id) { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }

    // Takes a world position and sends it as a screen point of the main camera, as a finger would.
    // With `tick` false the event only waits, so several fingers can be queued for the same frame.
    void Pointer(Engine::PointerPhase phase, Engine::Vec3 at, int finger = 0, bool tick = true) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        e.screen = Engine::Camera::Main()->WorldToScreen(at);
        input->Inject(e);
        if (tick) world->Tick();
    }
    // Runs two frames, one for the press and one for the release, both at the same point even if
    // the object has moved off meanwhile.
    void Tap(Engine::Vec3 at) {
        Pointer(Engine::PointerPhase::Began, at);
        Pointer(Engine::PointerPhase::Ended, at);
    }

    GameTest::TestProfile profile{"mossaria-search"};
    Engine::PreferenceStore* store = nullptr;
    std::unique_ptr<Engine::World> world;
    Engine::InputSystem* input = nullptr;
    std::vector<AudioIdentifier> sounds;
};

// --- hide and seek ---------------------------------------------------------------------------------

class HideWorld : public SearchWorld, public ::testing::WithParamInterface<const char*> {
protected:
    HideNSeekController* Game() { return ObjectsHelper::GetGameController<HideNSeekController>(); }
    MagnifyingGlass* Glass() { return world->FindObjectOfType<MagnifyingGlass>(); }
    Quillfin::Games::Commons::Help::MovingHelp* Hint() {
        return world->FindObjectOfType<Quillfin::Games::Commons::Help::MovingHelp>();
    }
    Engine::Vec3 GlassAt() { return Glass()->GetTransform().Position(); }
    // Picks the glass up and holds it over `to` for a few frames; lifts the finger unless `hold`.
    void DragGlass(Engine::Vec3 to, bool hold = false) {
        // The finger has to come down on the glass itself, wherever the last drag left it. The
        // three frames over the target give the contact time to be reported before the release.
        Pointer(Engine::PointerPhase::Began, GlassAt());
        Pointer(Engine::PointerPhase::Moved, to);
        world->RunFrames(3);
        if (!hold) Pointer(Engine::PointerPhase::Ended, to);
    }
    // Four places against six templates make the positions the shorter list, so that they decide
    // the count.
    static nlohmann::json FourPositions() {
        return {{"_goalsPositions", {{-5.6, -1.0, 0}, {-2.8, 1.6, 0}, {2.8, 1.6, 0}, {5.6, -1.0, 0}}}};
    }
};

// Follows one game from the first find to the stored success. Goals() is asked again each turn
// because a found place has to leave it, which makes the front a new one: the score runs 3, 2, 1,
// 0, and the end flags may turn true only at the last.
TEST_P(HideWorld, FourPositionsAndSixTemplatesGiveFourPlacesCountedDownToTheEndAtTheFourth) {
    const std::string game = GetParam();
    Open(game, FourPositions());
    ASSERT_EQ(Game()->NbGoals(), 4);
    ASSERT_EQ(Game()->Goals().size(), 4u);
    EXPECT_EQ(world->FindObjectsOfType<HideNSeekGoal>().size(), 4u);
    EXPECT_EQ(ScoreText(), "4");
    for (int found = 1; found <= 4; ++found) {
        HideNSeekGoal* next = Game()->Goals().front().Get();
        ASSERT_NE(next, nullptr);
        DragGlass(next->AimPoint());
        EXPECT_EQ(Game()->Score(), 4 - found) << "place " << found;
        EXPECT_EQ(ScoreText(), std::to_string(4 - found));
        EXPECT_EQ(Count(AudioIdentifier::GettingBigger), found);
        EXPECT_EQ(Game()->GameEnded(), found == 4);
        EXPECT_EQ(Glass()->GameOver(), found == 4);
    }
    // The glass spins, and the success comes 2.5 s later, once.
    auto* spin = Glass()->GetGameObject().GetComponentInChildren<Engine::Animator>(true);
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->Enabled());
    // Brackets the delay: after 2 s nothing is stored, after 3 s one success is, and 3 s more show
    // that the count stays at one.
    world->RunFrames(2 * kFps);
    EXPECT_EQ(store->GetInt(game + "-successes", 0), 0);
    world->RunFrames(kFps);
    EXPECT_EQ(store->GetInt(game + "-successes", 0), 1);
    world->RunFrames(3 * kFps);
    EXPECT_EQ(store->GetInt(game + "-successes", 0), 1);
}

// Counts finds by two signs, the score and the GettingBigger sound, so a repeated contact that
// changed either would be caught.
TEST_P(HideWorld, TheGlassOverAFoundPlaceDoesNothingAndAPlaceMetTwiceInAFrameCountsOnce) {
    Open(GetParam());
    const int start = Game()->Score();
    ASSERT_EQ(start, Game()->NbGoals());
    HideNSeekGoal* first = Game()->Goals().front().Get();
    const Engine::Vec3 at = first->AimPoint();
    DragGlass(at);
    ASSERT_EQ(Game()->Score(), start - 1);
    // Away and back over the empty place.
    DragGlass({0, -3.6f, 0});
    DragGlass(at);
    EXPECT_EQ(Game()->Score(), start - 1);
    EXPECT_EQ(Count(AudioIdentifier::GettingBigger), 1);

    // Two contacts with the glass in one frame, and a late report to the controller.
    HideNSeekGoal* second = Game()->Goals().front().Get();
    Engine::Collision2D contact;
    contact.other = Engine::Ref<Engine::GameObject>(Glass()->GetGameObject());
    // Calling the handlers directly puts both contacts and the late Next in one frame, with no
    // tick between them. Only one find may count, taking the score from start - 1 to start - 2.
    second->OnTriggerEnter2D(contact);
    second->OnCollisionEnter2D(contact);
    Game()->Next(*second);
    EXPECT_EQ(Game()->Score(), start - 2);
    EXPECT_EQ(Count(AudioIdentifier::GettingBigger), 2);
    // Something else than the glass finds nothing.
    HideNSeekGoal* third = Game()->Goals().front().Get();
    Engine::Collision2D other;
    other.other = Engine::Ref<Engine::GameObject>(third->GetGameObject());
    third->OnTriggerEnter2D(other);
    EXPECT_FALSE(third->Found());
    EXPECT_EQ(Game()->Score(), start - 2);
}

// The finger stays down after each find, so the aim and the timer can be looked at before the
// release that is to arm the hint again.
TEST_P(HideWorld, TheHintReAimsAfterEachFindAndIsArmedAtTheNextRelease) {
    Open(GetParam());
    ASSERT_NE(Hint(), nullptr);
    EXPECT_TRUE(Hint()->TimerIsRunning()) << "armed at start";
    for (int find = 0; find < 2; ++find) {
        const Engine::Vec3 target = Game()->Goals().front()->AimPoint();
        DragGlass(target, true);
        // Held: the hint is quiet and aimed at a place still hidden.
        EXPECT_FALSE(Hint()->TimerIsRunning()) << "find " << find;
        std::vector<Engine::Vec3> left;
        for (const auto& g : Game()->Goals())
            left.push_back(g->AimPoint());
        const Engine::Vec3 aim = Game()->HelpTarget();
        EXPECT_TRUE(std::any_of(left.begin(), left.end(),
                                [&](Engine::Vec3 p) { return Engine::Vec3::Distance(p, aim) < 1e-4f; }))
            << "find " << find;
        world->RunFrames(3 * kFps);
        EXPECT_FALSE(Hint()->TimerIsRunning());
        Pointer(Engine::PointerPhase::Ended, target);
        EXPECT_TRUE(Hint()->TimerIsRunning()) << "find " << find;
    }
}

// Three tests on two scenes make six runs; the scene's name reaches the test through GetParam.
INSTANTIATE_TEST_SUITE_P(Games, HideWorld, ::testing::Values("HideNSeekAtlantid", "HideNSeekSun"));

// --- the egg hunt ------------------------------------------------------------------------------------

class HuntWorld : public SearchWorld {
protected:
    SearchForController* Game() { return ObjectsHelper::GetGameController<SearchForController>(); }
    std::vector<SearchForObject*> Eggs() {
        std::vector<SearchForObject*> out;
        for (const auto& o : Game()->Objects())
            if (o) out.push_back(o->GetComponent<SearchForObject>());
        return out;
    }
    Engine::Vec3 At(const Engine::Component& c) { return c.GetTransform().Position(); }
    int ShadowIndex(const SearchForObject& egg) {
        const auto& shadows = Game()->Shadows();
        for (size_t i = 0; i < shadows.size(); ++i)
            if (shadows[i].Get() == egg.Shadow()) return static_cast<int>(i);
        return -1;
    }
    int Successes() { return store->GetInt("EasterEggsHunt-successes", 0); }
};

TEST_F(HuntWorld, AnEggTappedTwiceFliesOnceToOneSlotWhichFadesAsItLands) {
    Open("EasterEggsHunt");
    ASSERT_EQ(Game()->NbObjects(), 6);
    SearchForObject* egg = Eggs().front();
    const Engine::Vec3 start = At(*egg);
    Pointer(Engine::PointerPhase::Began, start);
    Pointer(Engine::PointerPhase::Ended, start);
    // Reads the position anew, because the first tap has already set the egg moving: the second
    // one is aimed at the egg in flight.
    Tap(At(*egg));
    EXPECT_EQ(Game()->NextShadowIndex(), 1);
    EXPECT_EQ(ShadowIndex(*egg), 0);
    EXPECT_EQ(Count(AudioIdentifier::GoodAnswer), 1);
    // The way left shrinks by a factor of about e^-4 a second, so after 3 s some 0.0006% of it
    // remains, far below the 0.01 units that count as landed.
    world->RunFrames(3 * kFps);
    EXPECT_FALSE(egg->Moving());
    const Engine::Vec3 slot = Game()->Shadows()[0]->GetTransform().Position();
    EXPECT_NEAR(At(*egg).x, slot.x, 0.01f);
    EXPECT_NEAR(At(*egg).y, slot.y, 0.01f);
    // Exact in z, since landing sets the position to the goal itself: a slot at z = 0 has its egg
    // at -1.
    EXPECT_FLOAT_EQ(At(*egg).z, slot.z + SearchForObject::ZOffset);
    auto* fade = Game()->Shadows()[0]->GetComponent<Engine::Animator>();
    EXPECT_EQ(fade->CurrentStateName(), "Disappear");
    EXPECT_NE(Game()->Shadows()[1]->GetComponent<Engine::Animator>()->CurrentStateName(), "Disappear");
}

TEST_F(HuntWorld, ThreeFingersOnThreeEggsAtOnceFillThreeSlotsInOrder) {
    Open("EasterEggsHunt");
    const auto eggs = Eggs();
    // Queued without a tick, so that the controller gets three requests within one frame and must
    // give each its own slot.
    for (int finger = 0; finger < 3; ++finger)
        Pointer(Engine::PointerPhase::Began, At(*eggs[static_cast<size_t>(finger)]), finger, false);
    world->Tick();
    for (int finger = 0; finger < 3; ++finger)
        Pointer(Engine::PointerPhase::Ended, At(*eggs[static_cast<size_t>(finger)]), finger, false);
    world->Tick();
    EXPECT_EQ(Game()->NextShadowIndex(), 3);
    // The set ignores which finger got which slot; one slot given twice would leave fewer than
    // three entries.
    std::set<int> slots;
    for (int finger = 0; finger < 3; ++finger)
        slots.insert(ShadowIndex(*eggs[static_cast<size_t>(finger)]));
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Count(AudioIdentifier::GoodAnswer), 3);
}

TEST_F(HuntWorld, TheHuntEndsWhenEveryHiddenEggIsFoundShowingOnlyThatManyShadows) {
    // Fewer templates than shadows: three eggs, three slots shown, the end at the third.
    Open("EasterEggsHunt", {{"_objectsTemplates", nlohmann::json::array()}});
    EXPECT_EQ(Game()->NbObjects(), 0) << "no template, nothing hidden";
    // Again with three of the six templates.
    ASSERT_TRUE(world->LoadSceneNow("EasterEggsHunt"));
    auto* controller = world->FindObjectOfType<SearchForController>();
    // Reads the scene's own template references back as JSON, so that three of them can be written
    // in again. This has to happen before the first frame, when Start uses the list.
    const nlohmann::json all = Engine::FieldsToJson(*controller)["_objectsTemplates"];
    ASSERT_EQ(all.size(), 6u);
    EXPECT_TRUE(Engine::FieldsFromJson(*controller, {{"_objectsTemplates", {all[0], all[1], all[2]}}}, *world)
                    .empty());
    world->RunFrames(2);
    ASSERT_EQ(Game()->NbObjects(), 3);
    for (size_t i = 0; i < Game()->Shadows().size(); ++i)
        EXPECT_EQ(Game()->Shadows()[i]->ActiveSelf(), i < 3) << "shadow " << i;
    for (SearchForObject* egg : Eggs())
        Tap(At(*egg));
    // True at once, with the last egg still flying: the end hangs on the slot being taken, not on
    // the landing.
    EXPECT_TRUE(Game()->GameEnded());
    world->RunFrames(kFps * 2);
    EXPECT_EQ(Successes(), 0);
    world->RunFrames(kFps);
    EXPECT_EQ(Successes(), 1);

    // An egg with no slot left stays where it is, untouched, and ends nothing again.
    EXPECT_EQ(Game()->GetNextShadow(), nullptr);
    EXPECT_EQ(Game()->NextShadowIndex(), 3);
    // The copy is made from an egg that has already been touched and has landed, so the checks
    // below also need it to start with _clicked unset.
    const Engine::GameObject& original = *Game()->Objects().front().Get();
    Engine::GameObject& extra = Engine::Instantiate(original, {0, 0, 0}, 0);
    extra.SetActive(true);
    world->Tick();
    auto* stray = extra.GetComponent<SearchForObject>();
    // With the 3 slots used up, GetNextShadow gives null and the touch returns before _clicked is
    // set.
    stray->OnPointerDown();
    world->RunFrames(kFps);
    EXPECT_FALSE(stray->Clicked());
    EXPECT_FALSE(stray->Moving());
    EXPECT_FLOAT_EQ(At(*stray).x, 0);
    // Longer than the 2.5 s delay, so a second end started by the stray touch would show up as a
    // second success.
    world->RunFrames(3 * kFps);
    EXPECT_EQ(Successes(), 1);
}

struct Screen {
    int width, height;
};

// What the buttons over a game cover on screen, and whether world rectangles keep clear of them.
template <class Base>
class EachScreenOf : public Base, public ::testing::WithParamInterface<Screen> {
protected:
    // Runs before SetUp, which hands the size to the play systems. `this->` is needed because the
    // members come from a base that depends on the template parameter.
    EachScreenOf() {
        this->width = GetParam().width;
        this->height = GetParam().height;
    }
    void SetUp() override {
        Base::SetUp();
        auto& render = this->world->AddSystem(std::make_unique<Engine::RenderSystem>(
            Engine::RenderDevice::CreateHeadless(this->width, this->height)));
        render.SetDrawEvery(1 << 20);
        this->world->template GetSystem<Engine::UISystem>()->SetScreenSize(
            {static_cast<float>(this->width), static_cast<float>(this->height)});
    }
    // Opens the game as its menu button does, with the shell's game bar over it.
    void OpenFromMenu(const std::string& game) {
        Quillfin::UI::UIController::Instance()->LoadScene(game, false);
        ASSERT_TRUE(GameTest::RunUntilScene(*this->world, game, 10));
        this->world->RunFrames(2 * kFps);
    }
    std::vector<Engine::Rect> Covered(const std::vector<const char*>& names) {
        std::vector<Engine::Rect> rects;
        for (const char* name : names) {
            Engine::GameObject* widget = this->world->Find(name);
            // EXPECT records a missing or hidden widget and lets the others be measured; ASSERT
            // could not be used in a function that returns a value.
            EXPECT_TRUE(widget && widget->ActiveInHierarchy()) << name;
            if (widget) rects.push_back(widget->template GetComponent<Engine::RectTransform>()->ScreenRect());
        }
        return rects;
    }
    // Tests the four corners of a rectangle given by its centre and half its size: centre (2, 1)
    // with half (0.45, 0.5) gives x 1.55 and 2.45, y 0.5 and 1.5. The edge of the screen still
    // counts as on it, and a corner on the edge of a button as clear.
    void ExpectClear(const std::vector<Engine::Rect>& covered, Engine::Vec3 centre, Engine::Vec2 half,
                     const std::string& what) {
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                const Engine::Vec2 p = Engine::Camera::Main()->WorldToScreen(
                    {centre.x + sx * half.x, centre.y + sy * half.y, 0});
                EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= this->width && p.y <= this->height)
                    << what << " off screen at " << this->width << "x" << this->height;
                for (const Engine::Rect& r : covered)
                    EXPECT_FALSE(p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h)
                        << what << " under a button at " << r.x << "," << r.y << " on " << this->width << "x"
                        << this->height;
            }
    }
};

// Shapes from 4:3 (1.33) up to 2560x1080 (2.37), so both narrow and very wide views are covered.
const auto kScreens =
    ::testing::Values(Screen{1024, 768}, Screen{1280, 800}, Screen{1920, 1080}, Screen{2560, 1080});

class SearchScreens : public EachScreenOf<SearchWorld> {};

TEST_P(SearchScreens, PlacesGlassEggsAndSlotsStayOnScreenAndClearOfTheButtons) {
    for (const char* game : {"HideNSeekAtlantid", "HideNSeekSun"}) {
        OpenFromMenu(game);
        const auto covered = Covered({"SettingsButton", "ScoreShell", "ProgressSubMenu", "ReturnButton"});
        for (auto* goal : world->FindObjectsOfType<HideNSeekGoal>()) {
            // The whole cover (2.08 x 2.4 units) and the friend peeking beside it.
            const Engine::Vec3 place = goal->GetTransform().Parent()->Position();
            // Half of the 2.4 height is 1.2; half of the 2.08 width is 1.04, so 1.6 leaves 0.56 on
            // either side for the friend.
            ExpectClear(covered, place, {1.6f, 1.2f}, std::string(game) + " place");
        }
        ExpectClear(covered, world->FindObjectOfType<MagnifyingGlass>()->GetTransform().Position(),
                    {1.2f, 1.2f}, std::string(game) + " glass");
    }
    OpenFromMenu("EasterEggsHunt");
    const auto covered = Covered({"SettingsButton", "ProgressSubMenu", "ReturnButton"});
    auto* hunt = ObjectsHelper::GetGameController<SearchForController>();
    for (const auto& egg : hunt->Objects())
        ExpectClear(covered, egg->GetTransform().Position(), {0.45f, 0.5f}, "egg");
    for (const auto& shadow : hunt->Shadows())
        ExpectClear(covered, shadow->GetTransform().Position(), {0.45f, 0.5f}, "slot");
}

INSTANTIATE_TEST_SUITE_P(Screens, SearchScreens, kScreens);

}  // namespace

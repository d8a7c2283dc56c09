// The four card scenes as the game runs them: what they lay, their cards' faces, names and waits, and their
// layout on screens from 4:3 to 21:9, clear of the corner buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/GameRegistration.h"
#include "game/games/cards/CardSeriesController.h"
#include "game/games/cards/TheRightCardController.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/cards/RightCard.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"

namespace CardScenesTest {
namespace {

namespace Cards = Quillfin::Games::TheRightPicture::Cards;
using Quillfin::Audio::AudioIdentifier;

// Fixture for the card scenes. Open starts the registered game in a headless world with silent
// audio and waits for the main menu; OpenGame then moves to a card scene through the UIController.
// A test must call Open first, because OpenGame uses the world created there.
class CardScenes : public ::testing::Test {
protected:
    // Lets frame counts read as seconds of play: 3 * kFps frames are three seconds.
    static constexpr int kFps = Engine::World::kFrameRate;

    // The height is fixed at 1080 and only the width varies. The UI system gets the same size as
    // the render device, so widget rectangles and points projected by the camera can be compared
    // in one screen space.
    void Open(int width) {
        profile.Open();
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        GameTest::InstallSceneData(*world, true);
        world->AddSystem(
            std::make_unique<Engine::AudioSystem>(std::make_unique<Engine::SilentAudioBackend>()));
        GameTest::AddPlaySystems(*world, width, 1080);
        auto& render = world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(width, 1080)));
        // 1 << 20 is 1,048,576, far above the number of frames a test here runs, so hardly any
        // time goes into drawing.
        render.SetDrawEvery(1 << 20);
        world->GetSystem<Engine::UISystem>()->SetScreenSize({static_cast<float>(width), 1080});
        Quillfin::RegisterGame(*world);
        ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu", 15));
    }
    // The player set by a test may capture the test's local variables by reference, and those are
    // gone once the test body has returned. It is therefore cleared before the world is torn down.
    // The profile closes last, the reverse of the order in Open.
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
        profile.Close();
    }
    // One more frame runs after the scene is reached, so callers look up its objects after it has
    // ticked at least once.
    void OpenGame(const std::string& game) {
        Quillfin::UI::UIController::Instance()->LoadScene(game, false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, game));
        world->Tick();
    }
    // Leaves out cards that have already turned, so a count covers the cards still in play.
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> out;
        for (T* c : world->FindObjectsOfType<T>())
            if (!c->IsTurned()) out.push_back(c);
        return out;
    }
    // The face is the direct child named "Front", and its own active flag decides, whatever its
    // parents' flags say. A card without such a child counts as face down.
    static bool FaceUp(const Cards::Card& card) {
        for (Engine::Transform* child : card.GetTransform().Children())
            if (child->Owner().Name() == "Front") return child->Owner().ActiveSelf();
        return false;
    }
    // The sprite name stands for the picture, so two cards showing the same picture give equal
    // strings. Without a renderer the result is empty.
    static std::string Picture(const Cards::Card& card) {
        auto* r = card.GetPictureObject()->GetComponentInChildren<Engine::SpriteRenderer>(true);
        return r ? r->Sprite().name : "";
    }

    // Declared before the world: members are destroyed in reverse order, so the profile outlives
    // the world even without TearDown.
    GameTest::TestProfile profile{"mossaria-cards"};
    std::unique_ptr<Engine::World> world;
};

TEST_F(CardScenes, TheRightCardLaysFourOfItsTenShapesFaceUpEachNamedWhenItTurns) {
    Open(1920);
    std::vector<AudioIdentifier> played;
    // Set before the scene opens, so sounds from loading on are recorded. The checks at the end
    // search the whole list and say nothing about order.
    Quillfin::Games::Commons::GameAudio::SetPlayer([&](AudioIdentifier id, bool) { played.push_back(id); });
    OpenGame("TheRightCard");
    world->RunFrames(kFps);
    auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Cards::TheRightCardController>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Score(), 10);
    const auto cards = Live<Cards::RightCard>();
    ASSERT_EQ(cards.size(), 4u);
    std::set<std::string> pictures;
    for (Cards::RightCard* c : cards) {
        EXPECT_TRUE(FaceUp(*c));
        EXPECT_NE(c->AudioIdentifier, AudioIdentifier::None);
        pictures.insert(Picture(*c));
        // The round's cards leave before the right card's turn moves the game on.
        EXPECT_FLOAT_EQ(c->TurnWaiting(), 2.0f);
    }
    // The set drops equal names, so four entries for four cards mean that no picture was laid
    // twice.
    EXPECT_EQ(pictures.size(), 4u);
    ASSERT_TRUE(game->IsInitialized());
    Cards::Card* right = game->GetRightCard();
    const AudioIdentifier name = right->AudioIdentifier;
    // The card's handler is called directly with an empty event, so this step does not depend on
    // hit testing or on where the card lies.
    right->OnPointerDown({});
    EXPECT_NE(std::find(played.begin(), played.end(), name), played.end()) << "the shape is named";
    EXPECT_NE(std::find(played.begin(), played.end(), AudioIdentifier::GettingBigger), played.end());
}

TEST_F(CardScenes, MemorizeTheRightCardOpensItsFacesOnArrivalAndClosesThemBeforeTouchesCount) {
    Open(1920);
    OpenGame("MemorizeTheRightCard");
    auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Cards::TheRightCardController>();
    ASSERT_NE(game, nullptr);
    world->RunFrames(kFps);
    const auto cards = world->FindObjectsOfType<Cards::Card>();
    ASSERT_EQ(cards.size(), 3u);
    for (Cards::Card* c : cards)
        EXPECT_TRUE(FaceUp(*c)) << "open on arrival";
    // Overwritten on each frame, not latched: after the loop it holds the state of the very frame
    // in which the game began to accept touches. All three faces must be down in that frame. If
    // the game were already open before the loop, it would stay false and the test would fail.
    bool closedBeforeTouches = false;
    for (int i = 0; i < 4 * kFps && !game->IsInitialized(); ++i) {
        world->Tick();
        closedBeforeTouches = !FaceUp(*cards[0]) && !FaceUp(*cards[1]) && !FaceUp(*cards[2]);
    }
    ASSERT_TRUE(game->IsInitialized());
    EXPECT_TRUE(closedBeforeTouches);
}

TEST_F(CardScenes, TheSeriesScenesLayFourConsecutiveCardsFaceDownWithoutAScore) {
    Open(1920);
    for (const char* scene : {"NumberSeries", "LetterSeries"}) {
        SCOPED_TRACE(scene);
        OpenGame(scene);
        world->RunFrames(3 * kFps);
        auto* game = Quillfin::Utils::ObjectsHelper::GetGameController<Cards::CardSeriesController>();
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->Cards().size(), 4u);
        // The identifiers are compared as integers, so the check relies on the enum listing the
        // numbers and the letters in sequence. With a first value n the four cards must carry n, n
        // + 1, n + 2 and n + 3, in the order of Cards().
        const int first = static_cast<int>(game->Cards()[0]->AudioIdentifier);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_FALSE(FaceUp(*game->Cards()[i].Get()));
            EXPECT_EQ(static_cast<int>(game->Cards()[i]->AudioIdentifier), first + static_cast<int>(i));
        }
        EXPECT_EQ(world->Find("Score"), nullptr);
        // Both scenes run in one world, so each starts from the main menu as the first did.
        Quillfin::UI::UIController::Instance()->LoadScene("MainMenu", false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu"));
    }
}

// --- layout ------------------------------------------------------------------------------------------------

const char* const kCornerWidgets[] = {"SettingsButton", "ProgressSubMenu", "ReturnButton"};

// Projects the top left and bottom right corners of an upright box around the centre. World y
// grows upwards and screen y downwards, so +halfH belongs to the first corner and both width and
// height come out positive.
Engine::Rect OnScreen(Engine::Camera& camera, Engine::Vec3 centre, float halfW, float halfH) {
    const Engine::Vec2 a = camera.WorldToScreen(centre + Engine::Vec3{-halfW, halfH, 0});
    const Engine::Vec2 b = camera.WorldToScreen(centre + Engine::Vec3{halfW, -halfH, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a
// ending at x = 10 and b starting at x = 10, b.x < a.Right() is false.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// The parameter is the screen width in pixels, which Open pairs with a height of 1080.
class EachScreen : public CardScenes, public ::testing::WithParamInterface<int> {};

TEST_P(EachScreen, ShowsCardsMermaidAndBubbleWholeAndClearOfTheCornerButtons) {
    // The widths follow from the height: 1080 x 4/3 = 1440, 1080 x 16/10 = 1728, 1080 x 16/9 =
    // 1920 and 1080 x 21/9 = 2520.
    const int width = GetParam();
    Open(width);
    for (const char* game : {"TheRightCard", "MemorizeTheRightCard", "NumberSeries", "LetterSeries"}) {
        SCOPED_TRACE(game);
        OpenGame(game);
        world->RunFrames(3 * kFps);
        Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        std::vector<std::pair<std::string, Engine::Rect>> corners;
        for (const char* name : kCornerWidgets) {
            Engine::GameObject* widget = world->Find(name);
            // A widget that is absent or hidden fails here, so the overlap checks below cannot
            // pass for want of a button.
            ASSERT_TRUE(widget && widget->ActiveInHierarchy()) << name;
            corners.emplace_back(name, widget->GetComponent<Engine::RectTransform>()->ScreenRect());
        }
        // Optional, unlike the corner widgets: where a scene has no such object, the loop below
        // simply has one rectangle fewer to test.
        if (Engine::GameObject* score = world->Find("ScoreShell"))
            corners.emplace_back("ScoreShell", score->GetComponent<Engine::RectTransform>()->ScreenRect());
        // Cards are 2.2 x 2.9 units, the mermaid 2.4 x 3.7, the bubble 3.4 x 2.8.
        std::vector<Engine::Rect> play;
        for (Cards::Card* c : world->FindObjectsOfType<Cards::Card>())
            play.push_back(OnScreen(*camera, c->GetTransform().Position(), 1.1f, 1.45f));
        // Three is the smallest layout among these scenes, that of MemorizeTheRightCard; the
        // others lay four. Without this check an empty scene would pass.
        ASSERT_GE(play.size(), 3u);
        play.push_back(OnScreen(*camera, world->Find("Mermaid")->GetTransform().Position(), 1.2f, 1.85f));
        play.push_back(OnScreen(*camera, world->Find("Bubble")->GetTransform().Position(), 1.7f, 1.4f));
        const Engine::Rect whole{0, 0, static_cast<float>(width), 1080};
        for (const Engine::Rect& p : play) {
            // For an axis-aligned rectangle, having both extreme corners on the screen means that
            // all of it is visible.
            EXPECT_TRUE(whole.Contains(p.Min()) && whole.Contains(p.Max()));
            for (const auto& [name, rect] : corners)
                EXPECT_FALSE(Overlap(p, rect)) << name;
        }
        Quillfin::UI::UIController::Instance()->LoadScene("MainMenu", false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu"));
    }
}

// 4:3, 16:10, 16:9 and 21:9 (1024x768, 1280x800, 1920x1080, 2560x1080 in the height the canvas matches).
INSTANTIATE_TEST_SUITE_P(Screens, EachScreen, ::testing::Values(1440, 1728, 1920, 2520),
                         [](const ::testing::TestParamInfo<int>& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace CardScenesTest

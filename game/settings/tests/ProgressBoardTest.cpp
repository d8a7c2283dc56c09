// The parents' progress board: it reads by rows, every name stays clear of its count in every language,
// and touching a game shows the words its voice speaks, in the selected language.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"
#include "game/data/GameCatalogue.h"
#include "game/data/MenuHelper.h"
#include "game/settings/ProgressBoard.h"
#include "game/settings/tests/SettingsWorld.h"

namespace SettingsTest {
namespace {

using Quillfin::Data::GameCatalogue;
using Quillfin::Data::GameEntry;
using Quillfin::UI::Help::ProgressBoard;

// Drives the real Help scene and judges the board from outside, by object names, components and
// screen rectangles. Open has to run before Show and Rows, since both use the board pointer it
// sets.
class BoardWorld : public SettingsWorld {
protected:
    void Open(int width = 1920, int height = 1080) {
        // The input system and the UI system are each told the size, and before any scene loads,
        // so that touches and layout agree from the first frame.
        input->SetScreenSize(width, height);
        world->GetSystem<Engine::UISystem>()->SetScreenSize(
            {static_cast<float>(width), static_cast<float>(height)});
        // The start scene comes before Help because it brings in the sound controller and the UI
        // controller.
        Start();
        ASSERT_TRUE(world->LoadSceneNow("Help"));
        world->RunFrames(2);
        board = world->FindObjectOfType<ProgressBoard>();
        ASSERT_NE(board, nullptr);
    }
    void Show(const std::string& menu) {
        board->ShowMenu(menu);
        world->RunFrames(2);
    }
    // The game rows shown now, in the board's order.
    std::vector<Engine::GameObject*> Rows() {
        std::vector<Engine::GameObject*> rows;
        // Looks at direct children only, and a child counts as a row when it is itself active and
        // carries a Button.
        for (Engine::Transform* child : board->GetGameObject().GetTransform().Children())
            if (child->Owner().ActiveSelf() && child->Owner().GetComponent<Engine::Button>())
                rows.push_back(&child->Owner());
        return rows;
    }
    static Engine::GameObject* Child(Engine::GameObject& o, const std::string& name) {
        for (Engine::Transform* c : o.GetTransform().Children())
            if (c->Owner().Name() == name) return &c->Owner();
        return nullptr;
    }
    static Engine::Rect RectOf(Engine::GameObject& o) {
        return o.GetComponent<Engine::RectTransform>()->ScreenRect();
    }
    std::string Voice(const std::string& game) {
        // An empty result stands for a game that has no voice words in the selected language; the
        // last test relies on this to expect the fallback line.
        const auto words = localization->GetLocalizedString("Voices", GameCatalogue::IntroductionEntry(game));
        return words ? *words : "";
    }
    // The introduction's parts, shown or not.
    Engine::GameObject* Any(const std::string& name) {
        // Walks every object and takes the first match, because the introduction has to be found
        // while it is still closed.
        for (Engine::GameObject* o : world->Objects())
            if (o->Name() == name) return o;
        return nullptr;
    }
    template <class T>
    T* Part(const std::string& name) {
        Engine::GameObject* o = Any(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    const Engine::UIText* Words() { return Part<Engine::UIText>("IntroductionWords"); }

    ProgressBoard* board = nullptr;
};

TEST_F(BoardWorld, EveryMenuReadsByRowsAndEndsAboveTheBoardsFoot) {
    // A 16:9, a 4:3 and a wider 2.37:1 screen, so the rows are checked both with little width and
    // with little height to spare.
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Open(width, height);
        const Engine::Rect area = RectOf(board->GetGameObject());
        for (const std::string& menu : Quillfin::Data::MenuHelper::TopMenus()) {
            SCOPED_TRACE(menu);
            Show(menu);
            const std::vector<Engine::GameObject*> rows = Rows();
            ASSERT_FALSE(rows.empty());
            for (size_t i = 0; i < rows.size(); ++i) {
                const Engine::Rect r = RectOf(*rows[i]);
                // Screen y grows downwards, so y + h is the lower edge; one unit of slack absorbs
                // rounding.
                EXPECT_LE(r.y + r.h, area.y + area.h + 1) << rows[i]->Name();
                if (i == 0) continue;
                // The next game is to the right on the same line, or starts a lower line at the left.
                const Engine::Rect before = RectOf(*rows[i - 1]);
                // Games on one line must have exactly equal y values; a slight offset would make
                // them fail both tests.
                const bool sameLine = r.y == before.y && r.x > before.x;
                // A new line has to begin within the first column's width. With an area at x 100,
                // 1200 wide, and 3 columns, the limit would be 100 + 400 = 500.
                const bool nextLine = r.y > before.y && r.x <= area.x + area.w / ProgressBoard::Columns;
                EXPECT_TRUE(sameLine || nextLine) << rows[i - 1]->Name() << " then " << rows[i]->Name();
            }
        }
        // Leaves Help before the next size is set; Open then loads it again and looks up the new
        // board.
        world->LoadSceneNow("Start");
        world->RunFrames(1);
    }
}

TEST_F(BoardWorld, NoNameRunsIntoItsCountInAnyLanguage) {
    Open();
    // Measuring text needs a draw list, and that needs a device, though nothing is drawn. The
    // device is declared first so that it outlives the list.
    auto device = Engine::RenderDevice::CreateHeadless(1920, 1080);
    ASSERT_NE(device, nullptr);
    Engine::DrawList list(device.get());
    const float scale = world->FindObjectOfType<Engine::Canvas>()->ScaleFactor();
    // Two checks are needed: the boxes must not overlap, and the text must not spill out of its
    // own box. A name box from 100 to 400 clears a count at 410, yet a name drawn 330 wide would
    // still run into it.
    const auto clear = [&](Engine::GameObject& row) {
        Engine::GameObject* name = Child(row, "Name");
        Engine::GameObject* count = Child(row, "Successes");
        ASSERT_TRUE(name && count);
        const Engine::Rect nameBox = RectOf(*name), countBox = RectOf(*count);
        EXPECT_LE(nameBox.x + nameBox.w, countBox.x) << row.Name();
        const Engine::UIText& text = *name->GetComponent<Engine::UIText>();
        // Measures with the style fitted to the box at the canvas's scale, so the width compared
        // is that of the text as fitted, not at its nominal size.
        const Engine::Vec2 drawn = list.MeasureText(text.Text(), text.FittedStyle(list, nameBox, scale));
        EXPECT_LE(drawn.x, nameBox.w) << row.Name() << ": \"" << text.Text() << "\"";
    };
    for (const char* code : {"en", "fr", "es", "de"}) {
        SCOPED_TRACE(code);
        // The language is chosen before the menus are shown, so the frames run by Show lay out the
        // names in that language.
        ASSERT_TRUE(localization->SelectLocale(code));
        for (const std::string& menu : Quillfin::Data::MenuHelper::TopMenus()) {
            Show(menu);
            for (Engine::GameObject* row : Rows())
                clear(*row);
        }
    }
    // A name longer than any the tables hold.
    Engine::GameObject* row = Rows().front();
    Child(*row, "Name")
        ->GetComponent<Engine::UIText>()
        ->SetText("Remember the card that the little mermaid showed you a moment ago");
    // No frame is run after SetText: the check reads, fits and measures the text directly.
    clear(*row);
}

TEST_F(BoardWorld, TouchingAGameShowsWhatItsVoiceSaysInTheSelectedLanguage) {
    Open();
    Show("ShapesMenu");
    Engine::GameObject* panel = Any("Introduction");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveSelf());
    Named("TheRightShape")->GetComponent<Engine::Button>()->Click();
    world->RunFrames(1);
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(board->ShownIntroduction(), "TheRightShape");
    EXPECT_EQ(Words()->Text(), Voice("TheRightShape"));
    EXPECT_EQ(Part<Engine::UIText>("IntroductionName")->Text(), "The right shape");
    EXPECT_EQ(Part<Engine::UIImage>("IntroductionPicture")->Sprite().name, "tiles/families/shapes");
    // Switched while the introduction is open: its words have to follow without another touch.
    ASSERT_TRUE(localization->SelectLocale("de"));
    world->RunFrames(2);
    EXPECT_EQ(Words()->Text(), Voice("TheRightShape"));
    // Guards the comparison above, whose two sides would also agree if the switch had changed
    // nothing; this word must come from the German text.
    EXPECT_NE(Voice("TheRightShape").find("Umriss"), std::string::npos);
    // A touch on it closes it; so does another menu.
    panel->GetComponent<Engine::Button>()->Click();
    world->RunFrames(1);
    EXPECT_FALSE(panel->ActiveSelf());
    board->ShowIntroduction("PlayPianoMelody4");
    EXPECT_TRUE(panel->ActiveSelf());
    Show("NumbersMenu");
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(board->ShownIntroduction(), "");

    // Every game of every menu, in every language: its own words, or for a game still without them a line
    // that says so, never an entry's name or the last game's words.
    for (const char* code : {"en", "fr", "es", "de"}) {
        ASSERT_TRUE(localization->SelectLocale(code));
        // Read again for each language, since the fallback line is translated too.
        const std::string missing = *localization->GetLocalizedString("UI", "help-intro-missing");
        for (const GameEntry& game : GameCatalogue::Build()) {
            SCOPED_TRACE(std::string(code) + " " + game.Id);
            // Each introduction replaces the one before without closing it, so words left over
            // from the previous game would show up here.
            board->ShowIntroduction(game.Id);
            world->RunFrames(1);
            const std::string words = Voice(game.Id);
            EXPECT_EQ(Words()->Text(), words.empty() ? missing : words);
            EXPECT_FALSE(Part<Engine::UIText>("IntroductionName")->Text().empty());
        }
    }
    // Not a game: nothing changes.
    board->ShowIntroduction("TheRightShape");
    board->ShowIntroduction("NotAGame");
    EXPECT_EQ(board->ShownIntroduction(), "TheRightShape");
}

}  // namespace
}  // namespace SettingsTest

/*
 * Builds the board of game entries for one menu, and fills a panel with one game's introduction.
 * ShowMenu drives the build: Collect flattens the menu and its sub-menus into a list of headings
 * and games, Layout gives each entry a column and a row, and AddEntry creates its objects under
 * the content. Touching a game's row calls ShowIntroduction, which fills the panel and then
 * activates it. The shown menu and the shown game are kept as names: the first decides which tab
 * is highlighted, the second is cleared whenever the panel is hidden.
 */
#include "game/settings/ProgressBoard.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/data/GameCatalogue.h"
#include "game/data/MenuHelper.h"
#include "game/progress/AchievementsController.h"
#include "game/shell/GameNames.h"
#include "game/shell/GamesHelper.h"

namespace Quillfin::UI::Help {

namespace {

constexpr Engine::Color kInk{0.353f, 0.137f, 0.251f, 1};
constexpr Engine::Color kCard{1, 1, 1, 0.87f};
constexpr Engine::Color kTabOn{1, 0.50f, 0.43f, 1};
constexpr Engine::Color kTabOff{1, 1, 1, 0.6f};

// The pill colour of each level, None first.
constexpr Engine::Color kLevelColors[] = {
    {0.62f, 0.66f, 0.74f, 1}, {0.80f, 0.50f, 0.25f, 1}, {0.62f, 0.68f, 0.76f, 1}, {0.95f, 0.74f, 0.13f, 1}};
// Indexed by the level's enum value, like kLevelColors, with no range check: a new level needs an
// entry in both tables, at the same position.
constexpr const char* kLevelEntries[] = {"level-none", "level-bronze", "level-silver", "level-gold"};

Engine::RectTransform& AddRect(Engine::GameObject& o, Engine::Vec2 anchorMin, Engine::Vec2 anchorMax,
                               Engine::Vec2 pivot, Engine::Vec2 size, Engine::Vec2 position) {
    auto& r = o.AddComponent<Engine::RectTransform>();
    r.SetAnchorMin(anchorMin);
    r.SetAnchorMax(anchorMax);
    r.SetPivot(pivot);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
}

Engine::UIText& AddText(Engine::GameObject& o, float size, Engine::HAlign align, bool bold) {
    auto& t = o.AddComponent<Engine::UIText>();
    t.SetFontSize(size);
    t.SetAlignment(align, Engine::VAlign::Middle);
    t.SetBold(bold);
    t.SetColor(kInk);
    return t;
}

}  // namespace

Achievements::AchievementType ProgressBoard::LevelFor(int successes) {
    // The thresholds are the achievements controller's; a run without it shows every game at None.
    const auto* achievements = Achievements::AchievementsController::Instance();
    return achievements ? achievements->GetAchievementType(successes) : Achievements::AchievementType::None;
}

// Depth first: a sub-menu's heading is followed at once by its own content, which is the order
// Layout relies on. An unknown sub-menu leaves just its heading. The menus must form a tree, as a
// cycle would never end.
void ProgressBoard::Collect(const std::string& menu, std::vector<Entry>& out) {
    const std::vector<Data::MenuData>* entries = Data::MenuHelper::Find(menu);
    if (!entries) return;
    for (const Data::MenuData& data : *entries) {
        for (const std::string& item : data.List()) {
            if (data.Type() == Data::MenuDataType::Menu) {
                out.push_back({true, item});
                Collect(item, out);
            } else {
                out.push_back({false, item});
            }
        }
    }
}

void ProgressBoard::ShowMenu(const std::string& menu) {
    Engine::GameObject* content = _content.Get();
    // Checked before anything changes, so an unknown name leaves the old entries, the introduction
    // and the highlighted tab as they were.
    if (!content || !Data::MenuHelper::Find(menu)) return;
    HideIntroduction();
    _shownMenu = menu;
    // The old entries go at the end of the frame; hidden now so that they never show under the new ones.
    std::vector<Engine::Transform*> old = content->GetTransform().Children();
    for (Engine::Transform* child : old) {
        child->Owner().SetActive(false);
        GetWorld().Destroy(child->Owner());
    }
    std::vector<Entry> entries;
    Collect(menu, entries);
    // A menu of games gets its own name on top; a menu of sub-menus is named by its tab and lists theirs.
    if (entries.empty() || !entries.front().heading) entries.insert(entries.begin(), Entry{true, menu});
    int rows = 0;
    // places[i] belongs to entries[i], so the list must be complete, added heading included,
    // before it is laid out.
    const std::vector<Place> places = Layout(entries, rows);
    // A menu of many games gets lower rows rather than rows past the foot of the board.
    float pitch = RowHeight + RowGap;
    if (auto* rect = content->GetComponent<Engine::RectTransform>()) {
        const float height = rect->CanvasRect().h;
        // Shares the height among the rows, between 32 and the full pitch of 60: a height of 480
        // gives 48 for 10 rows, 60 for 5, and 32 for 20. The clamp needs RowHeight + RowGap to
        // stay at 32 or more.
        if (height > 0 && rows > 0) pitch = std::clamp(height / static_cast<float>(rows), 32.0f, pitch);
    }
    for (size_t i = 0; i < entries.size(); ++i)
        AddEntry(*content, entries[i], places[i], pitch);
    HighlightTab();
}

// For a heading, four games, a heading and one game, the places as (column, row) are (0,0), then
// (0,1), (1,1), (2,1), (0,2), then (0,3), then (0,4), and rows becomes 5.
std::vector<ProgressBoard::Place> ProgressBoard::Layout(const std::vector<Entry>& entries, int& rows) {
    // Left to right, then the next row; a heading has a row of its own.
    std::vector<Place> places;
    int row = 0, column = 0;
    bool used = false;  // the current row holds a game
    for (const Entry& entry : entries) {
        if (entry.heading) {
            if (used) ++row;
            places.push_back({0, row++});
            column = 0;
            used = false;
            continue;
        }
        // The row is wrapped when a fourth game arrives, not after the third, so a full last row
        // is not followed by an empty one.
        if (column == Columns) ++row, column = 0;
        places.push_back({column++, row});
        used = true;
    }
    // After a heading, row already points past it; after a game it still points at the game's own
    // row.
    rows = used ? row + 1 : row;
    return places;
}

void ProgressBoard::AddEntry(Engine::GameObject& content, const Entry& entry, Place place, float pitch) {
    // The gap comes out of the pitch: 60 gives a height of 54, and 32 gives 26. Font sizes and the
    // picture below scale with it.
    const float height = std::max(24.0f, pitch - RowGap);
    const float top = static_cast<float>(place.row) * pitch;
    Engine::GameObject& card = GetWorld().CreateObject(entry.id, &content);
    if (entry.heading) {
        AddRect(card, {0, 0}, {1, 0}, {0.5f, 0}, {-24, height}, {0, top});
        AddText(card, std::min(36.0f, height * 0.7f), Engine::HAlign::Left, true)
            .SetBinding("UI", "menu-" + entry.id);
        return;
    }
    const float left = static_cast<float>(place.column) / static_cast<float>(Columns);
    const float right = static_cast<float>(place.column + 1) / static_cast<float>(Columns);
    // Each game spans a third of the width, so column 1 runs from 1/3 to 2/3; the -24 leaves 12
    // units free on either side.
    AddRect(card, {left, 0}, {right, 0}, {0.5f, 0}, {-24, height}, {0, top});
    auto& back = card.AddComponent<Engine::UIImage>();
    back.SetColor(kCard);
    back.SetCornerRadius(height / 2);
    // The whole row opens what the game says.
    card.AddComponent<Engine::Button>().onClick.push_back([this, id = entry.id] { ShowIntroduction(id); });

    const float side = height - 8;
    Engine::GameObject& picture = GetWorld().CreateObject("Picture", &card);
    AddRect(picture, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {side, side}, {10, 0});
    auto& image = picture.AddComponent<Engine::UIImage>();
    image.SetSprite({Utils::GameNames::Sprite(entry.id)});
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);

    // The name ends before the count: a long one is drawn smaller, never into it.
    const float nameLeft = 10 + side + 12;
    Engine::GameObject& name = GetWorld().CreateObject("Name", &card);
    // The 220 kept free on the right holds the level pill, 8 to 132 units from the edge, and the
    // count, 140 to 210, plus a gap of 10. At a height of 54 the picture is 46 wide and the name
    // starts at 68.
    AddRect(name, {0, 0}, {1, 1}, {0, 0.5f}, {-(nameLeft + 220), 0}, {nameLeft, 0});
    Engine::UIText& nameText = AddText(name, std::min(28.0f, height * 0.55f), Engine::HAlign::Left, false);
    nameText.SetShrinkToFit(true);
    Utils::GameNames::ShowName(nameText, entry.id);

    // Read once, as the row is built: a later success shows when ShowMenu runs again.
    const int successes = Utils::GamesHelper::GetSuccessesForGame(entry.id);
    Engine::GameObject& count = GetWorld().CreateObject("Successes", &card);
    AddRect(count, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {70, height * 0.8f}, {-140, 0});
    Engine::UIText& countText = AddText(count, std::min(32.0f, height * 0.6f), Engine::HAlign::Center, true);
    countText.SetShrinkToFit(true);
    countText.SetText(std::to_string(successes));

    const int level = static_cast<int>(LevelFor(successes));
    Engine::GameObject& pill = GetWorld().CreateObject("Level", &card);
    AddRect(pill, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {124, height * 0.78f}, {-8, 0});
    auto& pillImage = pill.AddComponent<Engine::UIImage>();
    pillImage.SetColor(kLevelColors[level]);
    // Half of the pill's height of 0.78, which makes its ends round.
    pillImage.SetCornerRadius(height * 0.39f);
    pillImage.SetRaycastTarget(false);
    Engine::GameObject& levelText = GetWorld().CreateObject("Text", &pill);
    AddRect(levelText, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-12, 0}, {0, 0});
    Engine::UIText& t = AddText(levelText, std::min(24.0f, height * 0.45f), Engine::HAlign::Center, true);
    t.SetColor(Engine::Color::White());
    t.SetShrinkToFit(true);
    t.SetBinding("UI", kLevelEntries[level]);
}

void ProgressBoard::ShowIntroduction(const std::string& game) {
    Engine::GameObject* panel = _introduction.Get();
    if (!panel || !Data::GameCatalogue::Build().Contains(game)) return;
    _shownIntroduction = game;
    if (Engine::UIImage* picture = _introductionPicture.Get())
        picture->SetSprite({Utils::GameNames::Sprite(game)});
    if (Engine::UIText* name = _introductionName.Get()) Utils::GameNames::ShowName(*name, game);
    if (Engine::UIText* text = _introductionText.Get()) {
        // A game still without its scene says nothing yet: told so, never shown an entry's name.
        const std::string table(Data::GameCatalogue::IntroductionTable);
        const std::string entry = Data::GameCatalogue::IntroductionEntry(game);
        const Engine::Localization* strings = Engine::Localization::Current();
        // Looked up before binding, so that a missing entry, or no localisation service, leads to
        // the fallback text.
        if (strings && strings->GetLocalizedString(table, entry)) {
            text->SetBinding(table, entry);
        } else {
            text->SetText("");
            text->SetBinding("UI", "help-intro-missing");
        }
    }
    panel->SetActive(true);
}

void ProgressBoard::HideIntroduction() {
    _shownIntroduction.clear();
    if (Engine::GameObject* panel = _introduction.Get()) panel->SetActive(false);
}

void ProgressBoard::HighlightTab() {
    // Tabs are matched by object name, so renaming a tab's object breaks its highlight. A menu
    // without a tab of its own leaves them all off.
    for (const Engine::Ref<Engine::UIImage>& tab : _tabs)
        if (Engine::UIImage* image = tab.Get())
            image->SetColor(image->GetGameObject().Name() == _shownMenu ? kTabOn : kTabOff);
}

}  // namespace Quillfin::UI::Help

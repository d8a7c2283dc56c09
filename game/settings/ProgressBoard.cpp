#include "game/settings/ProgressBoard.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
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
    if (!content || !Data::MenuHelper::Find(menu)) return;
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
    const std::vector<Place> places = Layout(entries);
    for (size_t i = 0; i < entries.size(); ++i)
        AddEntry(*content, entries[i], places[i]);
    HighlightTab();
}

std::vector<ProgressBoard::Place> ProgressBoard::Layout(const std::vector<Entry>& entries) {
    // The fewest rows that fit the columns, a heading never alone at the foot of a column.
    const int count = static_cast<int>(entries.size());
    for (int rows = std::max(1, (count + Columns - 1) / Columns);; ++rows) {
        std::vector<Place> places;
        int column = 0, row = 0;
        for (const Entry& entry : entries) {
            if (row == rows || (entry.heading && row == rows - 1 && row > 0)) ++column, row = 0;
            places.push_back({column, row++});
        }
        if (column < Columns || rows >= count) return places;
    }
}

void ProgressBoard::AddEntry(Engine::GameObject& content, const Entry& entry, Place place) {
    const int column = place.column;
    const int row = place.row;
    const float left = static_cast<float>(column) / static_cast<float>(Columns);
    const float right = static_cast<float>(column + 1) / static_cast<float>(Columns);
    const float top = static_cast<float>(row) * (RowHeight + RowGap);

    Engine::GameObject& card = GetWorld().CreateObject(entry.id, &content);
    AddRect(card, {left, 0}, {right, 0}, {0.5f, 0}, {-24, RowHeight}, {0, top});
    if (entry.heading) {
        AddText(card, 36, Engine::HAlign::Left, true).SetBinding("UI", "menu-" + entry.id);
        return;
    }
    auto& back = card.AddComponent<Engine::UIImage>();
    back.SetColor(kCard);
    back.SetCornerRadius(RowHeight / 2);
    back.SetRaycastTarget(false);

    Engine::GameObject& name = GetWorld().CreateObject("Name", &card);
    AddRect(name, {0, 0}, {1, 1}, {0, 0.5f}, {-230, 0}, {24, 0});
    Utils::GameNames::ShowName(AddText(name, 28, Engine::HAlign::Left, false), entry.id);

    const int successes = Utils::GamesHelper::GetSuccessesForGame(entry.id);
    Engine::GameObject& count = GetWorld().CreateObject("Successes", &card);
    AddRect(count, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {70, 44}, {-140, 0});
    AddText(count, 32, Engine::HAlign::Center, true).SetText(std::to_string(successes));

    const int level = static_cast<int>(LevelFor(successes));
    Engine::GameObject& pill = GetWorld().CreateObject("Level", &card);
    AddRect(pill, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {124, 42}, {-8, 0});
    auto& pillImage = pill.AddComponent<Engine::UIImage>();
    pillImage.SetColor(kLevelColors[level]);
    pillImage.SetCornerRadius(21);
    pillImage.SetRaycastTarget(false);
    Engine::GameObject& levelText = GetWorld().CreateObject("Text", &pill);
    AddRect(levelText, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Engine::UIText& t = AddText(levelText, 24, Engine::HAlign::Center, true);
    t.SetColor(Engine::Color::White());
    t.SetBinding("UI", kLevelEntries[level]);
}

void ProgressBoard::HighlightTab() {
    for (const Engine::Ref<Engine::UIImage>& tab : _tabs)
        if (Engine::UIImage* image = tab.Get())
            image->SetColor(image->GetGameObject().Name() == _shownMenu ? kTabOn : kTabOff);
}

}  // namespace Quillfin::UI::Help

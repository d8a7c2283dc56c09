#pragma once
// The parents' area: the child's progress, game by game, for one menu of the main menu at a time.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIImage.h"
#include "game/progress/AchievementType.h"

namespace Quillfin::UI::Help {

/// Fills `_content` (a rectangle) with the shown menu's heading and one entry per game, grouped under a
/// heading per sub-menu: the game's name, its success count and its level. `_tabs` are the menu buttons,
/// named after their menus; the shown one is highlighted. Built in code because the entries follow the
/// catalogue.
class ProgressBoard : public Engine::Component {
public:
    /// Columns the entries are spread over, top to bottom then left to right.
    static constexpr int Columns = 3;
    /// Height of one entry and the gap below it, canvas units.
    static constexpr float RowHeight = 54;
    static constexpr float RowGap = 6;

    /// Shows the games of `menu` (a menu of the tree); nothing for an unknown name.
    void ShowMenu(const std::string& menu);
    /// The menu shown now.
    const std::string& ShownMenu() const { return _shownMenu; }
    /// The level a success count reaches. None until the achievements exist in this build.
    static Achievements::AchievementType LevelFor(int successes);

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_menuName", _menuName);
        v.Field("_content", _content);
        v.Field("_tabs", _tabs);
    }

protected:
    void Start() override { ShowMenu(_menuName); }

private:
    struct Entry {
        bool heading = false;
        std::string id;  // game id, or the sub-menu's name for a heading
    };
    struct Place {
        int column = 0;
        int row = 0;
    };
    static void Collect(const std::string& menu, std::vector<Entry>& out);
    static std::vector<Place> Layout(const std::vector<Entry>& entries);
    void AddEntry(Engine::GameObject& content, const Entry& entry, Place place);
    void HighlightTab();

    std::string _menuName = "ShapesMenu";
    Engine::Ref<Engine::GameObject> _content;
    std::vector<Engine::Ref<Engine::UIImage>> _tabs;
    std::string _shownMenu;
};

}  // namespace Quillfin::UI::Help

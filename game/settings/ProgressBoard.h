#pragma once
// The parents' area: the child's progress, game by game, for one menu of the main menu at a time, and what
// each game says to the child.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/progress/AchievementType.h"

namespace Quillfin::UI::Help {

/// Fills `_content` (a rectangle) with the shown menu's heading and one entry per game, under a heading per
/// sub-menu: the game's picture, its name, its success count and its level. The entries read by rows, left
/// to right; a heading starts a row of its own. Touching a game shows its introduction (the words its voice
/// speaks, in the selected language) in `_introduction`, over the board, until it is touched again or
/// another menu is shown. `_tabs` are the menu buttons, named after their menus; the shown one is
/// highlighted. Built in code because the entries follow the catalogue.
class ProgressBoard : public Engine::Component {
public:
    /// Games side by side in a row.
    static constexpr int Columns = 3;
    /// Height of one row and the gap below it, canvas units; rows get lower when a menu has many.
    static constexpr float RowHeight = 54;
    static constexpr float RowGap = 6;

    /// Shows the games of `menu` (a menu of the tree); nothing for an unknown name.
    void ShowMenu(const std::string& menu);
    /// The menu shown now.
    const std::string& ShownMenu() const { return _shownMenu; }
    /// Shows the game's picture, name and introduction over the board; an id that is not a game of the
    /// catalogue shows nothing.
    void ShowIntroduction(const std::string& game);
    void HideIntroduction();
    /// The game whose introduction is shown, or empty.
    const std::string& ShownIntroduction() const { return _shownIntroduction; }
    /// The level a success count reaches. None until the achievements exist in this build.
    static Achievements::AchievementType LevelFor(int successes);

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_menuName", _menuName);
        v.Field("_content", _content);
        v.Field("_tabs", _tabs);
        v.Field("_introduction", _introduction);
        v.Field("_introductionPicture", _introductionPicture);
        v.Field("_introductionName", _introductionName);
        v.Field("_introductionText", _introductionText);
        v.State("ShownMenu", _shownMenu);
        v.State("ShownIntroduction", _shownIntroduction);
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
    static std::vector<Place> Layout(const std::vector<Entry>& entries, int& rows);
    void AddEntry(Engine::GameObject& content, const Entry& entry, Place place, float pitch);
    void HighlightTab();

    std::string _menuName = "ShapesMenu";
    Engine::Ref<Engine::GameObject> _content;
    std::vector<Engine::Ref<Engine::UIImage>> _tabs;
    Engine::Ref<Engine::GameObject> _introduction;
    Engine::Ref<Engine::UIImage> _introductionPicture;
    Engine::Ref<Engine::UIText> _introductionName;
    Engine::Ref<Engine::UIText> _introductionText;
    std::string _shownMenu;
    std::string _shownIntroduction;
};

}  // namespace Quillfin::UI::Help

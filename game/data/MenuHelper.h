#pragma once
// The menu tree: which games and sub-menus each menu scene offers, and whether a menu holds a new game.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/MenuData.h"

namespace Quillfin::Data {

/// Static access to the tree; every menu name is also the name of its menu scene.
class MenuHelper {
public:
    /// A menu name with its entries (each list in the tree holds exactly one MenuData).
    using Menu = std::pair<std::string, std::vector<MenuData>>;

    /// Every menu, in a fixed order; built on first use.
    static const std::vector<Menu>& Menus();
    /// The entries of `menu`, or null for a name not in the tree.
    static const std::vector<MenuData>* Find(std::string_view menu);
    /// The menus no other menu lists: those the main menu leads to.
    static std::vector<std::string> TopMenus();

    /// True when `menu` holds, at any depth, a game with a "new" mark. False without a data controller
    /// and for a name missing from the tree.
    static bool NewGameInMenu(std::string_view menu);
};

}  // namespace Quillfin::Data

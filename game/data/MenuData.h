#pragma once
// One entry of the menu tree: the games a menu offers, or its sub-menus.
#include <string>
#include <utility>
#include <vector>

namespace Quillfin::Data {

/// What a MenuData's list holds.
enum class MenuDataType { Game = 0, Menu = 1 };

/// A list of game ids (Type Game) or of menu names (Type Menu).
class MenuData {
public:
    MenuData(MenuDataType type, std::vector<std::string> list) : _type(type), _list(std::move(list)) {}

    MenuDataType Type() const { return _type; }
    const std::vector<std::string>& List() const { return _list; }

private:
    MenuDataType _type;
    std::vector<std::string> _list;
};

}  // namespace Quillfin::Data

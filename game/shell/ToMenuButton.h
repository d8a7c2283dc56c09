#pragma once
// A main-menu button that opens a sub-menu and wears a "new" badge while the sub-menu holds a new game.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quillfin::UI {

/// `_menuName` is the sub-menu's scene and its key in the menu tree; `_new` is the badge (may be empty).
class ToMenuButton : public Engine::Component {
public:
    /// Opens the sub-menu, through the user-interface controller when there is one.
    void Onclick();

    const std::string& MenuName() const { return _menuName; }
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    std::string _menuName;
    Engine::Ref<Engine::GameObject> _new;
};

}  // namespace Quillfin::UI

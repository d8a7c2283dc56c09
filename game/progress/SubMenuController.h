#pragma once
// A pop-out panel that a button opens and closes; its canvas comes to the front while it is open.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Quillfin::UI::SubMenu {

/// `_canvas` and `_subMenu` are set in the scene. Every sub-menu starts closed, at order 1, silently.
class SubMenuController : public Engine::Component {
public:
    /// Canvas order while closed, and while open (drawn above the closed ones).
    static constexpr int DefaultSortingOrder = 1;
    static constexpr int ActiveSortingOrder = 2;

    /// Opens or closes the panel, with the click sound when asked.
    virtual void OpenSubMenu(bool open, bool uiSoundEffect);
    void CloseSubMenu(bool uiSoundEffect) { OpenSubMenu(false, uiSoundEffect); }
    /// Bound to the button: toggles the panel with the click sound.
    void OnClickOnButton();
    /// The click sound through the sound controller, when it exists.
    void PlayUISoundEffect();
    /// The panel is shown.
    bool IsOpen() const;

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    /// Looks up what the sub-menu needs; the base needs nothing.
    virtual void InitializeVariables() {}
    /// The base closes the panel without a sound.
    virtual void InitializeSubMenu() { OpenSubMenu(false, false); }

private:
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GameObject> _subMenu;
};

}  // namespace Quillfin::UI::SubMenu

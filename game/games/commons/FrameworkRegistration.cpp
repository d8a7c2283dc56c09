/*
 * Makes the animation hooks, the tap game and the shell's panels and buttons available to scene
 * files by name, and exposes the methods their action lists may call. Each method is bound under
 * its own type, so two types can share a method name without clashing. As with any name stored in
 * a scene, the strings must stay the same when the C++ names change.
 */
#include "game/games/commons/FrameworkRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/games/commons/DestroyAfterAnimation.h"
#include "game/games/commons/NotifyGameCharacterAfterAnimation.h"
#include "game/games/commons/NotifyGameControllerAfterAnimation.h"
#include "game/games/commons/TapGameController.h"
#include "game/games/commons/TapPiece.h"
#include "game/shell/BlinkButton.h"
#include "game/shell/LongLivedPanels.h"
#include "game/shell/PopUp.h"
#include "game/shell/QuitPanel.h"
#include "game/shell/UIHandler.h"
#include "game/shell/URL.h"

namespace Quillfin::Games::Commons {

void RegisterFrameworkComponents(Engine::ComponentRegistry& r) {
    r.Register<Animation::NotifyGameControllerAfterAnimation>("NotifyGameControllerAfterAnimation");
    // This is an animator state hook, but it is also a Component, which is what allows it to be
    // registered here like the others.
    r.Register<Animation::DestroyAfterAnimation>("DestroyAfterAnimation");
    r.Register<NotifyGameCharacterAfterAnimation>("NotifyGameCharacterAfterAnimation");

    r.Register<TapGameController>("TapGameController");
    r.Register<TapPiece>("TapPiece");
    // Collect becomes callable from a scene's action list as well as from code.
    r.Method<TapPiece>("Collect", &TapPiece::Collect);

    r.Register<UI::BlinkButton>("BlinkButton");
    r.Method<UI::BlinkButton>("Blink", &UI::BlinkButton::Blink);
    r.Register<UI::PopUp>("PopUp");
    r.Method<UI::PopUp>("ExecuteAction", &UI::PopUp::ExecuteAction);
    r.Register<UI::URL>("URL");
    r.Method<UI::URL>("OpenURL", &UI::URL::OpenURL);
    r.Method<UI::URL>("UpdateURL", &UI::URL::UpdateURL);
    r.Register<UI::MainMenu::QuitPanel>("QuitPanel");
    // Quitting is bound as separate methods, so each button of the panel can be wired to its own
    // one.
    r.Method<UI::MainMenu::QuitPanel>("OnQuitButton", &UI::MainMenu::QuitPanel::OnQuitButton);
    r.Method<UI::MainMenu::QuitPanel>("RemoveQuitPanel", &UI::MainMenu::QuitPanel::RemoveQuitPanel);
    r.Method<UI::MainMenu::QuitPanel>("QuitGame", &UI::MainMenu::QuitPanel::QuitGame);

    // The scene's UIHandler (registered by the shell) also reaches the panels.
    r.Method<UI::UIHandler>("OpenSettings", &UI::UIHandler::OpenSettings);
    // LongLivedPanels binds a "ClosePopUp" too; the type given to Method tells the two apart.
    r.Method<UI::UIHandler>("ClosePopUp", &UI::UIHandler::ClosePopUp);

    r.Register<UI::LongLivedPanels>("LongLivedPanels");
    r.Method<UI::LongLivedPanels>("RemoveCongrats", &UI::LongLivedPanels::RemoveCongrats);
    r.Method<UI::LongLivedPanels>("CloseSettings", &UI::LongLivedPanels::CloseSettings);
    // Retry, Next and Home are bound on the panels component itself, so buttons wired to them must
    // target that component and not the UIHandler.
    r.Method<UI::LongLivedPanels>("Retry", &UI::LongLivedPanels::Retry);
    r.Method<UI::LongLivedPanels>("Next", &UI::LongLivedPanels::Next);
    r.Method<UI::LongLivedPanels>("Home", &UI::LongLivedPanels::Home);
    r.Method<UI::LongLivedPanels>("ClosePopUp", &UI::LongLivedPanels::ClosePopUp);
}

}  // namespace Quillfin::Games::Commons

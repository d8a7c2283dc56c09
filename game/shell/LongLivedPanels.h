#pragma once
// The scene references of the long-lived end-of-game panels, and the calls their buttons make.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "game/shell/BlinkButton.h"
#include "game/shell/Congrats.h"
#include "game/shell/PopUp.h"

namespace Quillfin::UI {

/// On the root of the long-lived panels: a template file used under the UI controller's canvas in the
/// loading scene, so the panels persist (and a second copy goes) with the controller. The panels start
/// hidden in their data. UIController reads its references; the panels' buttons call the forwarding
/// methods here, which do nothing without a UI controller.
class LongLivedPanels : public Engine::Component {
public:
    /// The congratulations variants, walked in order; the first of a level wins.
    std::vector<Congrats>& CongratsList() { return _congratsList; }
    Engine::GameObject* CongratsPanel() const { return _congratsPanel.Get(); }
    /// The mascot inside the congratulations panel.
    Engine::GameObject* Axolotl() const { return _axolotl.Get(); }
    Engine::GameObject* SettingsPanel() const { return _settingsPanel.Get(); }
    /// The settings panel's end-of-game buttons.
    BlinkButton* RetryButton() const { return _retryButton.Get(); }
    BlinkButton* NextButton() const { return _nextButton.Get(); }
    /// The way on once the end-of-game panel is closed: a retry or next button where the panel was.
    BlinkButton* WayOnRetryButton() const { return _wayOnRetryButton.Get(); }
    BlinkButton* WayOnNextButton() const { return _wayOnNextButton.Get(); }
    PopUp* Popup() const { return _popup.Get(); }

    /// Forwarded to UIController (bound to the panels' buttons in scene data).
    void RemoveCongrats();
    void CloseSettings();
    void Retry();
    void Next();
    void Home();
    void ClosePopUp();

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_congratsList", _congratsList);
        v.Field("_congratsPanel", _congratsPanel);
        v.Field("_axolotl", _axolotl);
        v.Field("_settingsPanel", _settingsPanel);
        v.Field("_retryButton", _retryButton);
        v.Field("_nextButton", _nextButton);
        v.Field("_wayOnRetryButton", _wayOnRetryButton);
        v.Field("_wayOnNextButton", _wayOnNextButton);
        v.Field("_popup", _popup);
    }

private:
    std::vector<Congrats> _congratsList;
    Engine::Ref<Engine::GameObject> _congratsPanel;
    Engine::Ref<Engine::GameObject> _axolotl;
    Engine::Ref<Engine::GameObject> _settingsPanel;
    Engine::Ref<BlinkButton> _retryButton;
    Engine::Ref<BlinkButton> _nextButton;
    Engine::Ref<BlinkButton> _wayOnRetryButton;
    Engine::Ref<BlinkButton> _wayOnNextButton;
    Engine::Ref<PopUp> _popup;
};

}  // namespace Quillfin::UI

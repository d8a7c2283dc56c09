#pragma once
// The main menu's "do you want to leave?" question.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

namespace Quillfin::UI::MainMenu {

/// On the main menu; the quit button and the panel's two answers call it. The panel starts hidden.
class QuitPanel : public Engine::Component {
public:
    /// Click, show the question, and the scene's "quit?" voice.
    void OnQuitButton();
    /// Click, hide the question.
    void RemoveQuitPanel();
    /// Leaves the application.
    void QuitGame();

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_quitPanel", _quitPanel); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _quitPanel;
};

}  // namespace Quillfin::UI::MainMenu

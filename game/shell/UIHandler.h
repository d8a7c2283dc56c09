#pragma once
// The per-scene component whose operations the scene's buttons call.
#include <string>

#include "engine/core/Component.h"
#include "game/audio/AudioIdentifier.h"
#include "game/shell/PopUpSprite.h"

namespace Quillfin::UI {

/// One per scene, on the object tagged "UIHandler". Each operation forwards to UIController and does
/// nothing without one. No fields.
class UIHandler : public Engine::Component {
public:
    /// Changes scene with the click sound.
    void LoadScene(const std::string& scene);
    /// Changes scene behind the curtain.
    void LoadSceneWithLoadingScreen(const std::string& scene);
    /// Plays the current game again.
    void ReloadScene();
    /// Back to the scene before this one.
    void LoadPreviousScene();
    /// Back to the main menu, in simple mode.
    void LoadMenu();
    /// Random mode, and a first random game.
    void RandomMode();
    /// Simple mode, without a scene change (the main menu's mode button).
    void SimpleMode();
    /// The parents' button: the parental gate, then the parents' area (defined in UIControllerGate.cpp).
    void OpenHelp();

    // The panels' operations (defined in UIHandlerPanels.cpp).
    /// Opens the settings panel.
    void OpenSettings();
    /// A pop-up with a localised message, without an action.
    void OpenPopUp(const std::string& tableReference, const std::string& tableEntryReference,
                   Audio::AudioIdentifier soundEffect, PopUpSprite sprite);
    /// Closes the pop-up.
    void ClosePopUp();
};

}  // namespace Quillfin::UI

#pragma once
// The per-scene component whose operations the scene's buttons call.
#include <string>

#include "engine/core/Component.h"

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
};

}  // namespace Quillfin::UI

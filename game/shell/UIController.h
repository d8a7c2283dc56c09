#pragma once
// The one place that changes scenes: previous scene, loading curtain, play modes.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioIdentifier.h"
#include "game/settings/UIStatus.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/PopUpSprite.h"

namespace Quillfin::UI {

class BlinkButton;
struct Congrats;
class LongLivedPanels;
namespace Security {
class UISecurity;
}

/// Long-lived singleton of the loading scene; its object carries the long-lived user interface (curtain,
/// return and next buttons). In simple mode the child picks each game and the return button shows; in
/// random mode the next button draws another game, never the same one twice in a row.
class UIController : public Engine::Component {
public:
    enum class GameMode { Simple = 0, Random = 1 };

    /// "No random game drawn yet".
    static constexpr int NoGameSelected = -1;
    /// Trigger of the transition played when the main menu is first shown.
    static constexpr std::string_view LoadMainMenuTrigger = "LoadMainMenu";
    /// Trigger that takes the curtain away.
    static constexpr std::string_view EndLoadingSceneTrigger = "EndLoadingScene";
    /// Seconds the curtain takes to close or open.
    static constexpr float LoadingSceneAnimationTime = 0.5f;

    ~UIController() override;
    /// The one controller, or null.
    static UIController* Instance() { return _instance; }

    /// The scene active before the last change made by LoadScene; empty at first.
    std::string PreviousScene;
    /// True from ReloadScene until the next scene's music controller starts.
    bool ReloadingScene = false;

    /// Changes scene at the end of the frame (nothing for an empty name); remembers the scene left.
    void LoadScene(std::string_view scene, bool soundEffect);
    /// Shows the curtain, waits for it to close, then changes scene without a second click.
    void LoadSceneWithLoadingScreen(std::string_view scene);
    /// The new scene is ready to be seen: takes the curtain away.
    void SceneLoaded();
    /// Plays the current game again (the curtain exactly when the game needs it).
    void ReloadScene();
    /// Back to the main menu, in simple mode.
    void LoadMenu();
    /// Back to PreviousScene; nothing when there is none.
    void LoadPreviousScene();
    /// Draws a random-mode game (never the last one) and loads it. Nothing without a data controller.
    void LoadRandomGame();
    /// Switches to simple mode and forgets the last random game; no scene change.
    void SimpleMode();
    /// Switches to random mode and loads a first game.
    void RandomMode();
    /// The first showing of the main menu, from the loading screen: no previous scene, no mode change.
    void LoadMainMenu();
    /// The click sound.
    void PlayUISoundEffect();

    GameMode Mode() const { return _mode; }
    /// Position of the last random game in the random-mode list, or NoGameSelected.
    int PreviousRandomGame() const { return _previousRandomGame; }
    /// True while the curtain is up (blocks the congratulations).
    bool IsLoadingScene() const { return _loadingScene; }

    void VisitFields(Engine::FieldVisitor& v) override;

    // End of a game and the long-lived panels (UIControllerCongrats.cpp, UIControllerPanels.cpp). The
    // panels' scene references sit on a LongLivedPanels component found in the world.

    /// Seconds before the congratulations can be dismissed.
    static constexpr float CongratsDuration = 1.0f;
    /// True once the congratulations may be dismissed.
    bool CanRemoveCongrats = false;
    /// Shows the congratulations for a game's new success count (nothing while the curtain is up).
    void OpenCongrats(int successes);
    /// Dismisses the congratulations (after their first second) and opens the end-of-game panel.
    void RemoveCongrats();
    /// Shows the settings panel; after a game its retry (simple mode) or next (random mode) button blinks.
    void OpenSettings();
    /// Hides the settings panel; after a game the scene's settings button blinks instead.
    void RemoveSettings(bool soundEffect);
    /// A pop-up with the localised text of table/entry, a sound and a picture; `action` runs on closing.
    /// Nothing when the text is missing.
    void OpenPopUp(std::string_view tableReference, std::string_view tableEntryReference,
                   Audio::AudioIdentifier soundEffect, PopUpSprite sprite, std::function<void()> action = {});
    /// Closes the pop-up, running its action.
    void ClosePopUp();
    /// Re-dresses the congratulating axolotl from the wardrobe data.
    void UpdateOutfits();
    /// True after a game's congratulations were dismissed, until the next scene change.
    bool EndGameShown() const { return _endGame; }

    // The parental gate (UIControllerGate.cpp). The gate is the UISecurity under this object, if any.

    /// What the gate opens once passed; Closed at first.
    UI::UIStatus CurrentUIStatus() const { return _uiStatus; }
    /// The parents' button: the gate, or "Help" at once when there is no gate.
    void OpenHelp();
    /// Shows the gate with a click and the "adults only" voice.
    void OpenUISecurity();
    /// Hides and empties the gate, unless it is checking a year.
    void CloseUISecurity();
    /// The gate's close button: a click, then CloseUISecurity.
    void CloseUISecurityWithSoundEffect();
    /// A right year was typed: closes the gate and opens what it protects.
    void PassedSecurity();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine LoadSceneWithLoadingScreenRoutine(std::string scene);
    Engine::Routine SceneLoadedRoutine();
    Engine::Routine OpenCongratsRoutine(int successes);
    const Congrats* GetCongrats(int successes);
    void UpdateCongrats(const Congrats* congrats);
    /// Shows (or hides) the pulsing way on of a won game whose end-of-game panel is closed.
    void ShowWayOn(bool shown);
    void UpdateSettingsButtons(bool settingsPanelOpened);
    void OpenPopUpWithMessage(std::string message, Audio::AudioIdentifier soundEffect, PopUpSprite sprite,
                              std::function<void()> action);
    LongLivedPanels* Panels();
    void ConfigureSettings(std::string_view scene);
    void ToRandomMode();
    void ToSimpleMode();
    void PlayAudioInSecurity();
    Security::UISecurity* SecurityGate();

    static UIController* _instance;

    GameMode _mode = GameMode::Simple;
    int _previousRandomGame = NoGameSelected;
    bool _loadingScene = false;
    bool _endGame = false;
    Engine::Ref<Loading::LoadingScreen> _loadingScreen;
    Engine::Ref<Engine::Animator> _mainMenuLoadingScreen;
    Engine::Ref<Engine::GameObject> _returnButton;
    Engine::Ref<Engine::GameObject> _nextButton;
    // The bar holding the return and next buttons: shown over games, hidden over the menu screens,
    // which carry their own way back.
    Engine::Ref<Engine::GameObject> _gameBar;
    Engine::Ref<LongLivedPanels> _panels;
    // The current scene's settings button, found when the congratulations are dismissed.
    Engine::Ref<BlinkButton> _settingsButton;
    Engine::RoutineHandle _congratsRoutine;
    // The curtain's two sequences: closing and changing scene, then opening once the new scene is ready.
    Engine::RoutineHandle _curtainRoutine;
    Engine::RoutineHandle _sceneLoadedRoutine;
    // The frame in which the curtain asked for its scene; while closing, or with no curtain, a marker.
    static constexpr std::int64_t kNoCurtain = -1;
    static constexpr std::int64_t kCurtainClosing = -2;
    std::int64_t _curtainSceneRequestFrame = kNoCurtain;
    UI::UIStatus _uiStatus = UI::UIStatus::Closed;
    Engine::Ref<Security::UISecurity> _uiSecurity;
};

}  // namespace Quillfin::UI

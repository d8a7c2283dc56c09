#pragma once
// The one place that changes scenes: previous scene, loading curtain, play modes.
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shell/LoadingScreen.h"

namespace Quillfin::UI {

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

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine LoadSceneWithLoadingScreenRoutine(std::string scene);
    Engine::Routine SceneLoadedRoutine();
    void RemoveSettings(bool soundEffect);
    void ConfigureSettings(std::string_view scene);
    void ToRandomMode();
    void ToSimpleMode();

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
};

}  // namespace Quillfin::UI

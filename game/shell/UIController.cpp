#include "game/shell/UIController.h"

#include "engine/core/LongLived.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/data/MenuHelper.h"
#include "game/settings/UISecurity.h"
#include "game/shell/BlinkButton.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/NotificationsHelper.h"
#include "game/shell/ScenesHelper.h"
#include "game/shell/ShellAudio.h"

namespace Quillfin::UI {

UIController* UIController::_instance = nullptr;

UIController::~UIController() {
    if (_instance == this) _instance = nullptr;
}

void UIController::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_loadingScreen", _loadingScreen);
    v.Field("_mainMenuLoadingScreen", _mainMenuLoadingScreen);
    v.Field("_returnButton", _returnButton);
    v.Field("_nextButton", _nextButton);
    v.Field("_gameBar", _gameBar);
    // Runtime state a test reads through the driver.
    v.State("_mode", _mode);
    v.State("_previousRandomGame", _previousRandomGame);
    v.State("PreviousScene", PreviousScene);
    v.State("ReloadingScene", ReloadingScene);
    v.State("_loadingScene", _loadingScene);
    v.State("CanRemoveCongrats", CanRemoveCongrats);
    v.State("_endGame", _endGame);
    v.State("_settingsButton", _settingsButton);
    v.State("UIStatus", _uiStatus);
    v.State("_uiSecurity", _uiSecurity);
}

void UIController::Awake() {
    if (!Engine::KeepFirstCopy(_instance, *this)) return;
}

void UIController::Start() {
    if (_instance != this) return;
    Utils::NotificationsHelper::NotifyLoadingScreen("UIController");
}

void UIController::LoadScene(std::string_view scene, bool soundEffect) {
    if (scene.empty()) return;
    const std::string& active = GetWorld().ActiveSceneName();
    // Reloading the same scene keeps the older previous scene.
    if (active != scene) PreviousScene = active;
    RemoveSettings(soundEffect);
    ShowWayOn(false);
    _endGame = false;
    GetWorld().LoadScene(std::string(scene));
    ConfigureSettings(scene);
}

void UIController::LoadSceneWithLoadingScreen(std::string_view scene) {
    // A newer curtain replaces the older one: the sequence still opening after the last scene change would
    // take this one down before its scene is there, and one still closing would load a scene no longer asked.
    _sceneLoadedRoutine.Stop();
    _curtainRoutine.Stop();
    _curtainSceneRequestFrame = kCurtainClosing;
    _curtainRoutine = StartRoutine(LoadSceneWithLoadingScreenRoutine(std::string(scene)));
}

Engine::Routine UIController::LoadSceneWithLoadingScreenRoutine(std::string scene) {
    _loadingScene = true;
    PlayUISoundEffect();
    if (Loading::LoadingScreen* curtain = _loadingScreen.Get()) curtain->GetGameObject().SetActive(true);
    co_await Engine::Wait(LoadingSceneAnimationTime);
    _curtainSceneRequestFrame = GetWorld().FrameCount();
    LoadScene(scene, false);
}

void UIController::SceneLoaded() {
    // The scene being left may still say it is ready (late, or on the frame of the change): the curtain
    // waits for the scene it was raised for, which switches in at the end of the frame of the request.
    if (_curtainSceneRequestFrame == kCurtainClosing ||
        (_curtainSceneRequestFrame >= 0 && GetWorld().FrameCount() <= _curtainSceneRequestFrame))
        return;
    _curtainSceneRequestFrame = kNoCurtain;
    _sceneLoadedRoutine.Stop();
    _sceneLoadedRoutine = StartRoutine(SceneLoadedRoutine());
}

Engine::Routine UIController::SceneLoadedRoutine() {
    if (!_loadingScreen) co_return;
    _loadingScreen->PlayAnimation(EndLoadingSceneTrigger);
    co_await Engine::Wait(LoadingSceneAnimationTime);
    if (Loading::LoadingScreen* curtain = _loadingScreen.Get()) curtain->GetGameObject().SetActive(false);
    _loadingScene = false;
}

void UIController::ReloadScene() {
    ReloadingScene = true;
    Utils::GamesHelper::LoadGame(Utils::ScenesHelper::GetCurrentScene());
}

void UIController::LoadMenu() {
    _mode = GameMode::Simple;
    _previousRandomGame = NoGameSelected;
    LoadScene(Utils::ScenesHelper::MainMenu, true);
}

void UIController::LoadPreviousScene() {
    if (PreviousScene.empty()) return;
    // A copy: LoadScene rewrites PreviousScene.
    const std::string scene = PreviousScene;
    LoadScene(scene, true);
}

void UIController::LoadRandomGame() {
    if (auto game = Utils::GamesHelper::DrawRandomGame(_previousRandomGame))
        Utils::GamesHelper::LoadGame(*game);
}

void UIController::SimpleMode() {
    _mode = GameMode::Simple;
    _previousRandomGame = NoGameSelected;
}

void UIController::RandomMode() {
    _mode = GameMode::Random;
    LoadRandomGame();
}

void UIController::LoadMainMenu() {
    GetWorld().LoadScene(std::string(Utils::ScenesHelper::MainMenu));
    if (Engine::Animator* transition = _mainMenuLoadingScreen.Get())
        transition->SetTrigger(std::string(LoadMainMenuTrigger));
}

void UIController::PlayUISoundEffect() {
    Utils::ShellAudio::PlayUIClick();
}

void UIController::ConfigureSettings(std::string_view scene) {
    if (Engine::GameObject* bar = _gameBar.Get()) {
        // Menus and the parents' area have a back button of their own, where the bar's return button is.
        const bool ownBack = scene == Utils::ScenesHelper::MainMenu || scene == Utils::ScenesHelper::Help ||
                             Data::MenuHelper::Find(scene) != nullptr;
        bar->SetActive(!ownBack);
    }
    if (_mode == GameMode::Random) {
        ToRandomMode();
    } else {
        ToSimpleMode();
    }
}

void UIController::ToRandomMode() {
    if (Engine::GameObject* button = _returnButton.Get()) button->SetActive(false);
    if (Engine::GameObject* button = _nextButton.Get()) button->SetActive(true);
}

void UIController::ToSimpleMode() {
    if (Engine::GameObject* button = _returnButton.Get()) button->SetActive(true);
    if (Engine::GameObject* button = _nextButton.Get()) button->SetActive(false);
}

}  // namespace Quillfin::UI

/*
 * Passes scene changes and mode switches from a scene's buttons on to UIController. The controller
 * is looked up afresh on each call, so no pointer to it is kept between calls.
 */
#include "game/shell/UIHandler.h"

#include "game/shell/UIController.h"

namespace Quillfin::UI {

void UIHandler::LoadScene(const std::string& scene) {
    // The true asks for the click sound; code that wants a silent change calls UIController with
    // false.
    if (UIController* ui = UIController::Instance()) ui->LoadScene(scene, true);
}

void UIHandler::LoadSceneWithLoadingScreen(const std::string& scene) {
    if (UIController* ui = UIController::Instance()) ui->LoadSceneWithLoadingScreen(scene);
}

void UIHandler::ReloadScene() {
    if (UIController* ui = UIController::Instance()) ui->ReloadScene();
}

void UIHandler::LoadPreviousScene() {
    if (UIController* ui = UIController::Instance()) ui->LoadPreviousScene();
}

void UIHandler::LoadMenu() {
    if (UIController* ui = UIController::Instance()) ui->LoadMenu();
}

void UIHandler::RandomMode() {
    if (UIController* ui = UIController::Instance()) ui->RandomMode();
}

void UIHandler::SimpleMode() {
    if (UIController* ui = UIController::Instance()) ui->SimpleMode();
}

}  // namespace Quillfin::UI

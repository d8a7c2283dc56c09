/*
 * Passes each button call of the panels on to the UIController instance, which is looked up anew
 * at every press, so no pointer to it is kept here.
 */
#include "game/shell/LongLivedPanels.h"

#include "game/shell/UIController.h"

namespace Quillfin::UI {

void LongLivedPanels::RemoveCongrats() {
    if (UIController* ui = UIController::Instance()) ui->RemoveCongrats();
}

void LongLivedPanels::CloseSettings() {
    if (UIController* ui = UIController::Instance()) ui->RemoveSettings(true);
}

void LongLivedPanels::Retry() {
    if (UIController* ui = UIController::Instance()) ui->ReloadScene();
}

// The next game is whatever LoadRandomGame picks, not a fixed successor.
void LongLivedPanels::Next() {
    if (UIController* ui = UIController::Instance()) ui->LoadRandomGame();
}

void LongLivedPanels::Home() {
    if (UIController* ui = UIController::Instance()) ui->LoadMenu();
}

void LongLivedPanels::ClosePopUp() {
    if (UIController* ui = UIController::Instance()) ui->ClosePopUp();
}

}  // namespace Quillfin::UI

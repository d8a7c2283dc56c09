// UIHandler: the operations of the long-lived panels, forwarded to UIController.
#include "game/shell/UIController.h"
#include "game/shell/UIHandler.h"

namespace Quillfin::UI {

// Can be used during a game as well: the controller leaves the blinking buttons alone until
// RemoveCongrats has marked the game as ended.
void UIHandler::OpenSettings() {
    if (UIController* ui = UIController::Instance()) ui->OpenSettings();
}

void UIHandler::OpenPopUp(const std::string& tableReference, const std::string& tableEntryReference,
                          Audio::AudioIdentifier soundEffect, PopUpSprite sprite) {
    // The strings travel as views and are looked up before this call returns.
    if (UIController* ui = UIController::Instance())
        ui->OpenPopUp(tableReference, tableEntryReference, soundEffect, sprite);
}

void UIHandler::ClosePopUp() {
    if (UIController* ui = UIController::Instance()) ui->ClosePopUp();
}

}  // namespace Quillfin::UI

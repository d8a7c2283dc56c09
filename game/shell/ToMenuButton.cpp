#include "game/shell/ToMenuButton.h"

#include "engine/scene/Fields.h"
#include "game/data/MenuHelper.h"
#include "game/shell/UIController.h"

namespace Quillfin::UI {

void ToMenuButton::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_menuName", _menuName);
    v.Field("_new", _new);
}

void ToMenuButton::Awake() {
    // With a new game below, the badge keeps the visibility the scene gives it.
    if (Engine::GameObject* badge = _new.Get(); badge && !Data::MenuHelper::NewGameInMenu(_menuName))
        badge->SetActive(false);
}

void ToMenuButton::Onclick() {
    if (UIController* ui = UIController::Instance()) ui->LoadScene(_menuName, true);
}

}  // namespace Quillfin::UI

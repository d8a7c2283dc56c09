#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UIActions.h"

namespace Engine {

void Button::OnRelease(const UIPointer&, bool inside) {
    if (inside) Click();
}

void Button::Click() {
    if (!Interactable() || !IsActiveAndEnabled()) return;
    // The configured calls are copied: one of them may change the list.
    ActionList actions = _onClick;
    CallListeners(onClick);
    actions.Invoke();
}

void Button::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("_onClick", _onClick);
}

}  // namespace Engine

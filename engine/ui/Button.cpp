#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace Engine {

void Button::OnRelease(const UIPointer&, bool inside) {
    if (inside) Click();
}

void Button::Click() {
    if (!Interactable() || !IsActiveAndEnabled()) return;
    // Copies: a listener may destroy the button or add listeners.
    auto listeners = onClick;
    ActionList actions = _onClick;
    for (auto& f : listeners)
        if (f) f();
    actions.Invoke();
}

void Button::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("_onClick", _onClick);
}

}  // namespace Engine

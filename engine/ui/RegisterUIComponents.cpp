/*
 * Enters the user-interface component types in a registry under string names and attaches named
 * methods to some of them. Widgets with an interactable state go through a shared template that
 * adds their common setter. The names are plain strings, independent of the C++ identifiers, so
 * renaming a class leaves its registered name as it was, and changing a string affects whatever
 * refers to it.
 */
#include "engine/ui/RegisterUIComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Engine {

namespace {
// The setter belongs to the Selectable base but is registered once for each T, under that widget's
// own type.
template <class T>
void RegisterSelectable(ComponentRegistry& r, const char* name) {
    r.Register<T>(name);
    r.Method<T>("SetInteractable", &Selectable::SetInteractable);
}
}  // namespace

void RegisterUIComponents(ComponentRegistry& r) {
    r.Register<Canvas>("Canvas");
    r.Method<Canvas>("SetSortingOrder", &Canvas::SetSortingOrder);
    r.Register<RectTransform>("RectTransform");
    r.Register<UIImage>("UIImage");
    r.Register<UIText>("UIText");
    r.Method<UIText>("SetText", &UIText::SetText);
    r.Register<HorizontalLayout>("HorizontalLayout");
    r.Register<ToggleGroup>("ToggleGroup");

    RegisterSelectable<Button>(r, "Button");
    r.Method<Button>("Click", &Button::Click);
    RegisterSelectable<Toggle>(r, "Toggle");
    r.Method<Toggle>("SetIsOn", &Toggle::SetIsOn);
    RegisterSelectable<Slider>(r, "Slider");
    r.Method<Slider>("SetValue", &Slider::SetValue);
    RegisterSelectable<InputField>(r, "InputField");
    r.Method<InputField>("SetText", &InputField::SetText);
    r.Method<InputField>("ActivateInputField", &InputField::ActivateInputField);
    r.Method<InputField>("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace Engine

#pragma once
// Registers the user-interface component types and the methods action lists may call on them.

namespace Engine {

class ComponentRegistry;

/// Canvas, RectTransform, UIImage, UIText, Button, Toggle, ToggleGroup, Slider, InputField,
/// HorizontalLayout.
void RegisterUIComponents(ComponentRegistry& registry);

}  // namespace Engine

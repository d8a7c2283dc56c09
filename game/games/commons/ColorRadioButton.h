#pragma once
// Base of the colour buttons of the colouring games: a toggle whose switch chooses a colour.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"

namespace Quillfin::Games::Commons {

/// Listens to its object's toggle. A switch made while the scene sets itself up (before the first frame)
/// is silent; later ones play TouchItem.
class ColorRadioButton : public Engine::Component {
public:
    /// The toggle changed to `isOn`.
    void OnValueChanged(bool isOn);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Sets the button up (its colour, its picture).
    virtual void Initialize() = 0;
    /// The button was switched on or off.
    virtual void SelectColor(bool isOn) = 0;

    /// The object's image and toggle widgets; may be empty.
    Engine::Ref<Engine::UIImage> Image;
    Engine::Ref<Engine::Toggle> Toggle;

private:
    bool _initialized = false;
};

}  // namespace Quillfin::Games::Commons

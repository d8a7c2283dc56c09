#include "game/games/commons/ColorRadioButton.h"

#include "game/games/commons/GameAudio.h"

namespace Quillfin::Games::Commons {

void ColorRadioButton::Awake() {
    Image = GetComponent<Engine::UIImage>();
    Toggle = GetComponent<Engine::Toggle>();
    if (Engine::Toggle* toggle = Toggle.Get()) {
        // The toggle may outlive this component; the Ref keeps the listener from calling a destroyed one.
        toggle->onValueChanged.push_back([self = Engine::Ref<ColorRadioButton>(this)](bool isOn) {
            if (ColorRadioButton* button = self.Get()) button->OnValueChanged(isOn);
        });
    }
}

void ColorRadioButton::Start() {
    Initialize();
    SelectColor(Toggle ? Toggle->IsOn() : false);
}

void ColorRadioButton::Update() {
    _initialized = true;
}

void ColorRadioButton::OnValueChanged(bool isOn) {
    if (_initialized) GameAudio::PlayAudio(Audio::AudioIdentifier::TouchItem);
    SelectColor(isOn);
}

}  // namespace Quillfin::Games::Commons

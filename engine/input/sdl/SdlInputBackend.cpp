#include "engine/input/sdl/SdlInputBackend.h"

#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlInputTranslator.h"
#include "engine/render/sdl/SdlEvents.h"

namespace Engine {

SdlInputBackend::SdlInputBackend(InputSystem& input)
    : _translator(std::make_unique<SdlInputTranslator>(input)) {
    _listener = AddSdlEventListener([this](const SDL_Event& e) { _translator->Handle(e); });
    input.SetTextInputSwitch([](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    // The screen size until the first resize event: the window the mouse is over, or SDL's default guess.
    const SdlInputTranslator::Screen s = SdlInputTranslator::SdlScreen(0);
    input.SetScreenSize(s.pixelWidth, s.pixelHeight);
}

SdlInputBackend::~SdlInputBackend() {
    RemoveSdlEventListener(_listener);
}

}  // namespace Engine

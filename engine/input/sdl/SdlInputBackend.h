#pragma once
// Connects an InputSystem to the SDL events the window pumps. Free of SDL types, so the app can add it.
#include <memory>

#include "engine/core/System.h"

namespace Engine {

class InputSystem;
class SdlInputTranslator;

/// Added to the World after its InputSystem (which it must not outlive). Listens to every pumped SDL event,
/// and switches SDL's text input (the on-screen keyboard on touch devices) with the input system's.
class SdlInputBackend final : public System {
public:
    explicit SdlInputBackend(InputSystem& input);
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

private:
    std::unique_ptr<SdlInputTranslator> _translator;
    int _listener = 0;
};

}  // namespace Engine

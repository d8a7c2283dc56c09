#pragma once
// Holds the game to its frame rate and reports that it did.
#include "engine/core/Component.h"

namespace Quillfin::Utils {

/// Lives only in the loading scene; the rate stays for the rest of the run.
class FPSController : public Engine::Component {
public:
    /// Frames per second.
    static constexpr int FPSLimit = 30;

protected:
    void Start() override;
};

}  // namespace Quillfin::Utils

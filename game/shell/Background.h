#pragma once
// The under-sea backdrop: one for the whole run, always behind the camera's view.
#include "engine/core/Component.h"

namespace Quillfin::UI {

/// Long-lived singleton of the loading scene. Follows the main camera in x and y (its own z stays), so
/// every scene has the same sea behind it.
class Background : public Engine::Component {
public:
    ~Background() override;
    /// The one backdrop, or null.
    static Background* Instance() { return _instance; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static Background* _instance;
};

}  // namespace Quillfin::UI

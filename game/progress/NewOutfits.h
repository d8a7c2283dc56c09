#pragma once
// The badge that says the wardrobe holds an outfit the child has not looked at yet.
#include "engine/core/Component.h"

/// On the badge object itself: shown while any outfit carries the new mark, hidden otherwise.
class NewOutfits : public Engine::Component {
public:
    /// Shows or hides the badge from the wardrobe data (hidden without it).
    void UpdateNewStatus();

protected:
    void Awake() override;
};

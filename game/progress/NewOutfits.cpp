/*
 * Sets its own object active exactly when the wardrobe data exists and reports new outfits, in
 * Awake and on each later call.
 */
#include "game/progress/NewOutfits.h"

#include "engine/core/GameObject.h"
#include "game/progress/WardrobeDataController.h"

void NewOutfits::Awake() {
    UpdateNewStatus();
}

void NewOutfits::UpdateNewStatus() {
    using Quillfin::Games::Wardrobe::WardrobeDataController;
    const WardrobeDataController* data = WardrobeDataController::Instance();
    GetGameObject().SetActive(data && data->NewOutfits());
}

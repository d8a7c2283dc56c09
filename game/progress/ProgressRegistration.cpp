#include "game/progress/ProgressRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/progress/AchievementsController.h"
#include "game/progress/ChallengePopUp.h"
#include "game/progress/NewOutfits.h"
#include "game/progress/WardrobeDataController.h"

namespace Quillfin {

void RegisterProgressComponents(Engine::ComponentRegistry& r) {
    r.Register<Achievements::AchievementsController>("AchievementsController");
    r.Register<Games::Wardrobe::WardrobeDataController>("WardrobeDataController");
    r.Register<NewOutfits>("NewOutfits");
    r.Method<NewOutfits>("UpdateNewStatus", &NewOutfits::UpdateNewStatus);
    r.Register<ChallengePopUp>("ChallengePopUp");
    r.Method<ChallengePopUp>("ClosePopUp", &ChallengePopUp::ClosePopUp);
}

}  // namespace Quillfin

/*
 * Ties the module's component types, and some of their methods, to the names by which scene files
 * refer to them. Each type is registered before its methods are bound. The strings are separate
 * from the C++ identifiers, so renaming a class or method in code does not change the name a scene
 * has to use.
 */
#include "game/progress/ProgressRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/progress/AchievementsController.h"
#include "game/progress/ChallengePopUp.h"
#include "game/progress/GameInMenuButton.h"
#include "game/progress/NewOutfits.h"
#include "game/progress/ProgressMenuController.h"
#include "game/progress/SubMenuController.h"
#include "game/progress/WardrobeAxolotl.h"
#include "game/progress/WardrobeController.h"
#include "game/progress/WardrobeDataController.h"
#include "game/progress/WardrobeOutfitButton.h"
#include "game/progress/WardrobeOutfitList.h"

namespace Quillfin {

void RegisterProgressComponents(Engine::ComponentRegistry& r) {
    r.Register<Achievements::AchievementsController>("AchievementsController");
    r.Register<Games::Wardrobe::WardrobeDataController>("WardrobeDataController");
    r.Register<NewOutfits>("NewOutfits");
    r.Method<NewOutfits>("UpdateNewStatus", &NewOutfits::UpdateNewStatus);
    r.Register<ChallengePopUp>("ChallengePopUp");
    // Only closing is bound by name here; OpenPopUp, which needs an outfit name, is not.
    r.Method<ChallengePopUp>("ClosePopUp", &ChallengePopUp::ClosePopUp);

    r.Register<UI::GameInMenuButton>("GameInMenuButton");
    r.Method<UI::GameInMenuButton>("OnClick", &UI::GameInMenuButton::OnClick);
    r.Register<UI::SubMenu::SubMenuController>("SubMenuController");
    r.Method<UI::SubMenu::SubMenuController>("OnClickOnButton",
                                             &UI::SubMenu::SubMenuController::OnClickOnButton);
    // Unlike OnClickOnButton, this method takes a bool, which decides whether the click sound
    // plays.
    r.Method<UI::SubMenu::SubMenuController>("CloseSubMenu", &UI::SubMenu::SubMenuController::CloseSubMenu);
    using UI::SubMenu::Achievements::ProgressMenuController;
    r.Register<ProgressMenuController>("ProgressMenuController");
    // Methods are bound per registered type, so the two inherited ones are listed again for the
    // derived menu. Opening is virtual, so both reach its override.
    r.Method<ProgressMenuController>("OnClickOnButton", &ProgressMenuController::OnClickOnButton);
    r.Method<ProgressMenuController>("CloseSubMenu", &ProgressMenuController::CloseSubMenu);

    using namespace Games::Wardrobe;
    // Registered without methods: its handlers OnClickOnClothes and OnClickOnHat are not bound by
    // name here.
    r.Register<WardrobeController>("WardrobeController");
    r.Register<WardrobeAxolotl>("WardrobeAxolotl");
    // Needs no argument because it reads the current clothes and hat from the data controller
    // itself.
    r.Method<WardrobeAxolotl>("UpdateOutfitsFromDataController",
                              &WardrobeAxolotl::UpdateOutfitsFromDataController);
    r.Register<WardrobeClothesButton>("WardrobeClothesButton");
    r.Method<WardrobeClothesButton>("OnClickOnChallengeLock", &WardrobeClothesButton::OnClickOnChallengeLock);
    r.Register<WardrobeHatButton>("WardrobeHatButton");
    r.Method<WardrobeHatButton>("OnClickOnChallengeLock", &WardrobeHatButton::OnClickOnChallengeLock);
    r.Register<WardrobeOutfitList>("WardrobeOutfitList");
}

}  // namespace Quillfin

/*
 * Ties the shell's component types, and those of their methods that are called by name, to text
 * names in the component registry. Each type is registered before its methods. The names are plain
 * strings, separate from the C++ identifiers, so renaming a class or method here does not change
 * the name that data uses.
 */
#include "game/shell/ShellRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/shell/Background.h"
#include "game/shell/FPSController.h"
#include "game/shell/FeatureStandIn.h"
#include "game/shell/GamePlaceholder.h"
#include "game/shell/HiddenInKiosk.h"
#include "game/shell/LoadingProgressBar.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/LoadingScreenController.h"
#include "game/shell/NotifyAfterAnimation.h"
#include "game/shell/PictureSprite.h"
#include "game/shell/TakePictureButton.h"
#include "game/shell/TakePictureManager.h"
#include "game/shell/ToMenuButton.h"
#include "game/shell/UIController.h"
#include "game/shell/UIHandler.h"

namespace Quillfin::UI {

// Names leave out the C++ namespace, so types from Loading, Animation, Utils and TakePicture share
// one flat set of names and must not clash.
void RegisterShellComponents(Engine::ComponentRegistry& r) {
    r.Register<Loading::LoadingScreenController>("LoadingScreenController");
    r.Register<Loading::LoadingScreen>("LoadingScreen");
    r.Register<Loading::LoadingProgressBar>("LoadingProgressBar");
    // This is the name an animator state lists under "hooks", so both must match.
    r.Register<Animation::NotifyAfterAnimation>("NotifyAfterAnimation");
    r.Register<Background>("Background");
    r.Register<HiddenInKiosk>("HiddenInKiosk");
    r.Register<Utils::FPSController>("FPSController");
    r.Register<Utils::FeatureStandIn>("FeatureStandIn");

    r.Register<UIController>("UIController");
    // The type argument keeps equal method names apart: UIHandler also registers
    // LoadPreviousScene, ReloadScene and LoadMenu.
    r.Method<UIController>("LoadPreviousScene", &UIController::LoadPreviousScene);
    r.Method<UIController>("LoadRandomGame", &UIController::LoadRandomGame);
    r.Method<UIController>("ReloadScene", &UIController::ReloadScene);
    r.Method<UIController>("LoadMenu", &UIController::LoadMenu);

    r.Register<UIHandler>("UIHandler");
    r.Method<UIHandler>("LoadScene", &UIHandler::LoadScene);
    r.Method<UIHandler>("LoadSceneWithLoadingScreen", &UIHandler::LoadSceneWithLoadingScreen);
    r.Method<UIHandler>("ReloadScene", &UIHandler::ReloadScene);
    r.Method<UIHandler>("LoadPreviousScene", &UIHandler::LoadPreviousScene);
    r.Method<UIHandler>("LoadMenu", &UIHandler::LoadMenu);
    r.Method<UIHandler>("RandomMode", &UIHandler::RandomMode);
    r.Method<UIHandler>("SimpleMode", &UIHandler::SimpleMode);

    r.Register<ToMenuButton>("ToMenuButton");
    // The spelling "Onclick", with a small c, is the name to use when binding this method.
    r.Method<ToMenuButton>("Onclick", &ToMenuButton::Onclick);
    r.Register<GamePlaceholder>("GamePlaceholder");
    r.Method<GamePlaceholder>("Celebrate", &GamePlaceholder::Celebrate);

    r.Register<TakePicture::TakePictureManager>("TakePictureManager");
    r.Method<TakePicture::TakePictureManager>("TakePicture", &TakePicture::TakePictureManager::TakePicture);
    r.Register<TakePicture::TakePictureButton>("TakePictureButton");
    r.Method<TakePicture::TakePictureButton>("Enable", &TakePicture::TakePictureButton::Enable);
    // Registered without methods: its fields come from data, while the picture itself is set from
    // code through SetPicture.
    r.Register<TakePicture::PictureSprite>("PictureSprite");
}

}  // namespace Quillfin::UI

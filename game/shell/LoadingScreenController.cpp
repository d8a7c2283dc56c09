/*
 * Runs the start-up as a coroutine that waits for the strings, starts the screen's animation,
 * restores progress and then reports the controller itself as one of the awaited features.
 * FeatureLoaded marks a reported feature and checks the whole list: the first gap puts its message
 * on screen, and a full list leads to the welcome voice and the main menu.
 */
#include "game/shell/LoadingScreenController.h"

#include <algorithm>

#include "engine/platform/Localization.h"
#include "engine/scene/Fields.h"
#include "game/progress/AchievementsController.h"
#include "game/progress/WardrobeDataController.h"
#include "game/shell/Animations.h"
#include "game/shell/LocalizationHelper.h"
#include "game/shell/NotificationsHelper.h"
#include "game/shell/ShellAudio.h"
#include "game/shell/UIController.h"

namespace Quillfin::UI::Loading {

// The order decides the message, not the arrival: with the first, second and fourth features in,
// "loading-background" shows. A reporter must use the exact name given here, or its feature stays
// missing.
LoadingScreenController::LoadingScreenController()
    : _loadedFeatures{{"LoadingScreenController", "loading-controller"},
                      {"SoundController", "loading-sounds"},
                      {"Background", "loading-background"},
                      {"UIController", "loading-ui"},
                      {"FPSController", "loading-fps"},
                      {"IARController", "loading-iar"},
                      {std::string(LoadingScreenFeature), "loading-screen"}} {}

void LoadingScreenController::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_loadingText", _loadingText);
    v.Field("_loadingScreenAnimator", _loadingScreenAnimator);
}

void LoadingScreenController::Start() {
    StartRoutine(StartupRoutine());
}

Engine::Routine LoadingScreenController::StartupRoutine() {
    // Without a localisation service at all there is nothing to wait for.
    co_await Engine::WaitUntil([] {
        // Fetched again at each check, so no pointer to the service is kept while the routine is
        // suspended.
        const auto* service = Engine::Localization::Current();
        return !service || service->IsReady();
    });
    if (Engine::Animator* animator = _loadingScreenAnimator.Get())
        animator->SetTrigger(std::string(Utils::Animations::Appear));
    // The cloud merge and the version news come with their controllers; until then the sequence goes
    // straight on, as it does when one of them is absent. The challenges met in earlier runs unlock their
    // outfits before the worn outfits and the stored new marks are restored.
    if (auto* achievements = Achievements::AchievementsController::Instance())
        achievements->CheckChallenges(true);
    if (auto* wardrobe = Games::Wardrobe::WardrobeDataController::Instance()) wardrobe->LoadWardrobePrefs();
    // Reported last, because the list cannot be full, and the menu cannot open, until this entry
    // is marked; by then the outfits are unlocked and restored.
    Utils::NotificationsHelper::NotifyLoadingScreen("LoadingScreenController");
}

// The name is taken by value because the routine outlives the call that started it; a view could
// refer to text that is gone when the wait ends.
Engine::Routine LoadingScreenController::FeatureLoadedAfterTimeRoutine(std::string feature, float time) {
    co_await Engine::Wait(time);
    FeatureLoaded(feature);
}

void LoadingScreenController::FeatureLoaded(std::string_view featureName) {
    // Marked before the check, so the report of the last missing feature finishes the start-up in
    // the same call.
    if (Feature* feature = GetFeatureFromName(featureName)) feature->Loaded = true;
    if (AreAllFeaturesLoaded()) {
        SetLoadingText(LoadingScreenMessage);
        LoadMainMenu();
    }
}

void LoadingScreenController::FeatureLoadedAfterTime(std::string_view feature, float time) {
    StartRoutine(FeatureLoadedAfterTimeRoutine(std::string(feature), time));
}

bool LoadingScreenController::IsFeatureLoaded(std::string_view featureName) const {
    for (const Feature& f : _loadedFeatures)
        if (f.Name == featureName) return f.Loaded;
    return false;
}

// Counts marks, not positions: with only the first and fifth features in, the result is 2.
int LoadingScreenController::LoadedCount() const {
    return static_cast<int>(std::count_if(_loadedFeatures.begin(), _loadedFeatures.end(),
                                          [](const Feature& f) { return f.Loaded; }));
}

// The pointer leads into the vector, which keeps its size after the constructor; null means an
// unknown name.
LoadingScreenController::Feature* LoadingScreenController::GetFeatureFromName(std::string_view featureName) {
    for (Feature& f : _loadedFeatures)
        if (f.Name == featureName) return &f;
    return nullptr;
}

// More than a query: at the first gap it also puts that feature's message on screen before it
// returns false.
bool LoadingScreenController::AreAllFeaturesLoaded() {
    for (const Feature& f : _loadedFeatures) {
        if (!f.Loaded) {
            SetLoadingText(f.Message);
            return false;
        }
    }
    return true;
}

void LoadingScreenController::SetLoadingText(std::string_view reference) {
    // A report that comes before the strings are ready finds no text here; the controller's own
    // report, sent after the wait, looks the message up again.
    const auto text = Utils::LocalizationHelper::GetLocalizedString(LocalizationTable, reference);
    Engine::UIText* widget = _loadingText.Get();
    // A missing entry keeps what is on screen.
    if (text && widget) widget->SetText(*text);
}

void LoadingScreenController::LoadMainMenu() {
    // The voice does not depend on the user-interface controller, whereas the menu needs one.
    Utils::ShellAudio::PlayWelcomeVoice();
    if (UIController* ui = UIController::Instance()) ui->LoadMainMenu();
}

}  // namespace Quillfin::UI::Loading

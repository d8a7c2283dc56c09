#pragma once
// The loading scene's controller: waits for the start-up features, then greets and opens the main menu.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

namespace Quillfin::UI::Loading {

/// On the loading scene's object tagged "GameController". Features are reported by name (each reporter's
/// class name) in any order; the shown message names the first one still missing. When all seven are in,
/// the welcome voice plays and the main menu is loaded. There is no time-out.
class LoadingScreenController : public Engine::Component {
public:
    /// One awaited feature: its name, whether it is in, and its message entry in "LoadingScreen".
    struct Feature {
        Feature(std::string name, std::string message) : Name(std::move(name)), Message(std::move(message)) {}
        std::string Name;
        bool Loaded = false;
        std::string Message;
    };

    /// The feature reported by the loading screen's appear animation.
    static constexpr std::string_view LoadingScreenFeature = "LoadingScreen";
    /// Table of the loading messages.
    static constexpr std::string_view LocalizationTable = "LoadingScreen";
    /// Message shown once every feature is in.
    static constexpr std::string_view LoadingScreenMessage = "loading-screen";

    LoadingScreenController();

    /// Marks a feature (unknown names mark nothing), refreshes the message and finishes when all are in.
    void FeatureLoaded(std::string_view featureName);
    /// Waits `time` game seconds on this controller, then FeatureLoaded(feature).
    void FeatureLoadedAfterTime(std::string_view feature, float time);
    /// True when the named feature is in the list and loaded.
    bool IsFeatureLoaded(std::string_view featureName) const;

    /// The awaited features, in order.
    const std::vector<Feature>& Features() const { return _loadedFeatures; }
    /// How many features are in (the progress bar shows it).
    int LoadedCount() const;

    /// Where the messages go (a screen built in code; scene files set `_loadingText`).
    void SetLoadingTextWidget(Engine::UIText* text) { _loadingText = text; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Routine StartupRoutine();
    Engine::Routine FeatureLoadedAfterTimeRoutine(std::string feature, float time);
    Feature* GetFeatureFromName(std::string_view featureName);
    bool AreAllFeaturesLoaded();
    void SetLoadingText(std::string_view reference);
    void LoadMainMenu();

    Engine::Ref<Engine::UIText> _loadingText;
    Engine::Ref<Engine::Animator> _loadingScreenAnimator;
    std::vector<Feature> _loadedFeatures;
};

}  // namespace Quillfin::UI::Loading

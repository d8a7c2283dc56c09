/*
 * Checks animation files by running the FromJson readers on them and turning their error text into
 * asset problems. Files under the clips folder are read as clips, all others as controllers, with
 * clip names resolved through AnimationLibrary. Hooks are looked at only once the controller
 * itself has been read.
 */
#include "engine/anim/AnimationAssetCheck.h"

#include <filesystem>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimatorStateHook.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

namespace {
constexpr std::string_view kClipsFolder = "animations/clips/";
}

void CheckAnimationFile(const std::string& file, const nlohmann::json& document,
                        const ComponentRegistry* registry, AssetProblems& problems) {
    std::string error;
    if (file.starts_with(kClipsFolder)) {
        if (!AnimationClip::FromJson(document, error)) problems.push_back({file, {}, {}, {}, error});
        return;
    }
    auto controller = AnimatorController::FromJson(
        document, [](const std::string& name, std::string& e) { return AnimationLibrary::Clip(name, e); },
        error);
    if (!controller) {
        problems.push_back({file, {}, {}, {}, error});
        return;
    }
    if (!registry) return;
    for (const auto& state : controller->States())
        for (const auto& hook : state.hooks) {
            const std::string where = "state \"" + state.name + "\": hook \"" + hook + "\": ";
            // The component is made, not just looked up, because the dynamic_cast below needs an
            // instance to test.
            auto made = registry->Create(hook);
            if (!made)
                problems.push_back({file, {}, {}, {}, where + "no component type of that name"});
            else if (!dynamic_cast<AnimatorStateHook*>(made.get()))
                problems.push_back({file, {}, {}, {}, where + "the component is not an AnimatorStateHook"});
        }
}

void AddAnimationAssetChecks() {
    AssetCheck::AddChecker("animations",
                           [](const std::string& file, const nlohmann::json& doc, AssetProblems& p) {
                               // The registry is fetched at each check, not when the checker is
                               // added.
                               CheckAnimationFile(file, doc, ComponentRegistry::Current(), p);
                           });
    AssetCheck::SetAssetExists(AssetKind::Animation, [](const std::string& name) {
        std::error_code ec;
        // Clips lie below the controllers' folder, so without this test "clips/pop-in" would pass
        // as a controller. With `ec`, a file system error counts as a missing file instead of
        // throwing.
        return !name.starts_with("clips/") &&
               std::filesystem::is_regular_file(AnimationLibrary::ControllersDir() / (name + ".json"), ec);
    });
}

}  // namespace Engine

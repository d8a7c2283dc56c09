#pragma once
// Where animation names lead: a controller "appear" is assets/animations/appear.json, a clip "pop-in" is
// assets/animations/clips/pop-in.json. Each file is read once per run and shared by every animator.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace Engine {

class AnimationLibrary {
public:
    /// The named controller, or null after one message naming the file and what is wrong with it.
    static std::shared_ptr<const AnimatorController> Controller(const std::string& name);
    /// The named clip, or null with `error` set.
    static std::shared_ptr<const AnimationClip> Clip(const std::string& name, std::string& error);

    /// Reads a controller file afresh (the asset check); its clips come through Clip().
    static std::shared_ptr<const AnimatorController> LoadControllerFile(const std::filesystem::path& file,
                                                                        std::string& error);
    /// Reads a clip file afresh.
    static std::shared_ptr<const AnimationClip> LoadClipFile(const std::filesystem::path& file,
                                                             std::string& error);

    /// Reads a controller from the bytes of a file (fuzzing, tests); its clips come through Clip().
    static std::shared_ptr<const AnimatorController> ParseController(std::string_view bytes, std::string& error);
    /// Reads a clip from the bytes of a file.
    static std::shared_ptr<const AnimationClip> ParseClip(std::string_view bytes, std::string& error);

    /// assets/animations, assets/animations/clips.
    static std::filesystem::path ControllersDir();
    static std::filesystem::path ClipsDir();
    /// Forgets every file read (tests that change the assets folder).
    static void Clear();
};

}  // namespace Engine

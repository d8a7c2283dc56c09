/*
 * Finds controllers and clips by name under the animations folder and keeps each outcome, failures
 * included, until Clear. Controller and Clip read a file only the first time a name is asked for.
 * A controller's reader gets its clips through Clip, so controllers that name the same clip share
 * one object. The Load and Parse functions store nothing under the name of what they read, though
 * a controller's clips still go through the map. The maps have no lock, so calls from several
 * threads must not overlap.
 */
#include "engine/anim/AnimationLibrary.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/AssetPaths.h"

namespace Engine {

namespace {

// Outcome of one lookup: a value, or null with the reason in `error`.
template <class T>
struct Cached {
    std::shared_ptr<const T> value;
    std::string error;
};

// A static inside the function is built on first use, so a lookup during start-up does not depend
// on the order in which globals are set up.
std::map<std::string, Cached<AnimatorController>>& Controllers() {
    static std::map<std::string, Cached<AnimatorController>> cache;
    return cache;
}
std::map<std::string, Cached<AnimationClip>>& Clips() {
    static std::map<std::string, Cached<AnimationClip>> cache;
    return cache;
}

// Names come from data files; keep them inside the animations folder.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // Checks the name folder by folder: "ui/pop-in" passes, while "ui/../../x" is refused at its
    // first "..".
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

bool ReadJson(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot be read (no such file?)";
        return false;
    }
    // The last two arguments turn exceptions off, so bad text comes back as a discarded value, and
    // let the files contain comments.
    out = nlohmann::json::parse(in, nullptr, false, true);
    if (out.is_discarded()) {
        error = "is not valid JSON";
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path AnimationLibrary::ControllersDir() {
    return AssetPaths::AssetsDir() / "animations";
}
std::filesystem::path AnimationLibrary::ClipsDir() {
    return ControllersDir() / "clips";
}

std::shared_ptr<const AnimationClip> AnimationLibrary::LoadClipFile(const std::filesystem::path& file,
                                                                    std::string& error) {
    nlohmann::json data;
    if (!ReadJson(file, data, error)) return nullptr;
    // The readers check every value; this only keeps a fault of theirs from ending the game.
    try {
        return AnimationClip::FromJson(data, error);
    } catch (const std::exception& e) {
        error = std::string("could not be read: ") + e.what();
        return nullptr;
    }
}

std::shared_ptr<const AnimatorController> AnimationLibrary::LoadControllerFile(
    const std::filesystem::path& file, std::string& error) {
    nlohmann::json data;
    if (!ReadJson(file, data, error)) return nullptr;
    try {
        return AnimatorController::FromJson(
            data, [](const std::string& name, std::string& e) { return Clip(name, e); }, error);
    } catch (const std::exception& e) {
        error = std::string("could not be read: ") + e.what();
        return nullptr;
    }
}

// Works on text already in memory; only the clips it names are looked up on disk or in the map.
std::shared_ptr<const AnimatorController> AnimationLibrary::ParseController(std::string_view bytes,
                                                                            std::string& error) {
    nlohmann::json data = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false, true);
    if (data.is_discarded()) {
        error = "is not valid JSON";
        return nullptr;
    }
    return AnimatorController::FromJson(
        data, [](const std::string& name, std::string& e) { return Clip(name, e); }, error);
}

std::shared_ptr<const AnimationClip> AnimationLibrary::ParseClip(std::string_view bytes, std::string& error) {
    nlohmann::json data = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false, true);
    if (data.is_discarded()) {
        error = "is not valid JSON";
        return nullptr;
    }
    return AnimationClip::FromJson(data, error);
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& name, std::string& error) {
    // One call both looks the name up and reserves its entry. Map iterators survive later
    // insertions, so `it` stays good while the file loads, as long as nothing calls Clear
    // meanwhile.
    auto [it, added] = Clips().try_emplace(name);
    // A failed name keeps its entry as well, so it is not tried again until Clear.
    if (added) {
        if (!IsPlainName(name)) {
            it->second.error = "not a clip name (letters, digits, '-', and '/' between folders)";
        } else {
            const auto file = ClipsDir() / (name + ".json");
            it->second.value = LoadClipFile(file, it->second.error);
            if (!it->second.value) it->second.error = file.string() + ": " + it->second.error;
        }
    }
    // Set on every call, not just the first, so each controller that names a broken clip learns
    // the reason; it is empty after a success.
    error = it->second.error;
    return it->second.value;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& name) {
    auto [it, added] = Controllers().try_emplace(name);
    if (added) {
        // Built before the name is tested because the message below prints it either way; a
        // refused name is never opened.
        const auto file = ControllersDir() / (name + ".json");
        if (!IsPlainName(name))
            it->second.error = "\"" + name + "\" is not a controller name";
        else
            it->second.value = LoadControllerFile(file, it->second.error);
        // Said once per run: every animator using the name shares the failure.
        if (!it->second.value)
            std::fprintf(stderr, "animation: %s: %s\n", file.string().c_str(), it->second.error.c_str());
    }
    return it->second.value;
}

// Shared pointers already handed out stay valid; the next lookup reads from disk again. Both maps
// go together, since a controller kept here would still have been read with the old clips.
void AnimationLibrary::Clear() {
    Controllers().clear();
    Clips().clear();
}

}  // namespace Engine

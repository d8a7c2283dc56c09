/*
 * Lays out one cell per clip file in a centred grid, and gives each cell a controller that plays
 * its clip and pauses in turn without end. The clip names are gathered and sorted first, because
 * their count fixes the number of rows and their order fixes the cells. An ordinary clip drives a
 * sprite on the holder itself, while a card clip drives two child objects. The animators move only
 * when the world is ticked, so the caller must add an AnimatorSystem.
 */
#include "engine/anim/gallery/AnimationGallery.h"

#include <algorithm>
#include <filesystem>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace Engine {

namespace {

constexpr int kColumns = 7;
constexpr float kCellWidth = 2.2f, kCellHeight = 2.35f;
// Clips that flip a card between its children "Front" and "Back".
const char* const kCardClips[] = {"turn", "show", "hide", "front", "initialize"};

// Plays the clip, rests 0.6 s on the sprite's own pose, and again: each clip reads on its own.
std::shared_ptr<const AnimatorController> LoopController(const std::string& clip) {
    // Neither transition needs a parameter: each state leaves at its own end, so the pair cycles
    // untouched. Rest's inline clip has no tracks and only takes up time, so nothing is driven
    // while it runs.
    const nlohmann::json data = {
        {"states",
         {{{"name", "Play"}, {"clip", clip}},
          {{"name", "Rest"}, {"clip", {{"length", 0.6}, {"tracks", nlohmann::json::array()}}}}}},
        {"transitions",
         {{{"from", "Play"}, {"to", "Rest"}, {"atEnd", true}},
          {{"from", "Rest"}, {"to", "Play"}, {"atEnd", true}}}}};
    std::string error;
    return AnimatorController::FromJson(
        data, [](const std::string& name, std::string& e) { return AnimationLibrary::Clip(name, e); }, error);
}

}  // namespace

std::vector<std::string> BuildAnimationGallery(World& world) {
    std::vector<std::string> clips;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(AnimationLibrary::ClipsDir(), ec))
        if (entry.path().extension() == ".json" && entry.path().stem() != "hidden")
            clips.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps each clip in the same cell from run to run.
    std::sort(clips.begin(), clips.end());

    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetBackgroundColor({0.12f, 0.45f, 0.62f, 1});
    world.CreateObject("Sea").AddComponent<SpriteRenderer>(SpriteAsset{"backgrounds/undersea"});
    world.Find("Sea")->GetTransform().SetPosition({0, 0, 5});

    // Rounds up, so a part-filled last row counts: 15 clips give (15 + 6) / 7 = 3 rows.
    const int rows = (static_cast<int>(clips.size()) + kColumns - 1) / kColumns;
    for (size_t i = 0; i < clips.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // Centres the grid on the origin with row 0 on top. Columns 0 to 6 run from x = -6.6 to
        // 6.6; with 3 rows, row 0 sits at y = 2.35.
        const Vec3 cell{(static_cast<float>(col) - (kColumns - 1) / 2.0f) * kCellWidth,
                        ((rows - 1) / 2.0f - static_cast<float>(row)) * kCellHeight, 0};
        GameObject& holder = world.CreateObject(clips[i]);
        holder.GetTransform().SetPosition(cell + Vec3{0, 0.25f, 0});
        const bool card =
            std::find(std::begin(kCardClips), std::end(kCardClips), clips[i]) != std::end(kCardClips);
        // Card clips find these children by name, so "Front" and "Back" must match the clips'
        // targets exactly. Front starts inactive, leaving Back as the face on show.
        if (card) {
            GameObject& front = world.CreateObject("Front", &holder);
            front.AddComponent<SpriteRenderer>(SpriteAsset{"buttons/play"});
            front.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
            front.SetActive(false);
            GameObject& back = world.CreateObject("Back", &holder);
            back.AddComponent<SpriteRenderer>(SpriteAsset{"buttons/random_mode"});
            back.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
        } else {
            holder.GetTransform().SetLocalScale({0.35f, 0.35f, 1});
            holder.AddComponent<SpriteRenderer>(SpriteAsset{"axolotl/axolotl"});
        }
        holder.AddComponent<Animator>().SetController(LoopController(clips[i]));

        GameObject& label = world.CreateObject(clips[i] + " label");
        label.GetTransform().SetPosition(cell + Vec3{0, -0.85f, -1});
        auto& text = label.AddComponent<TextRenderer>(clips[i], 0.32f);
        text.SetColor(Color::White());
        text.SetBold(true);
    }
    return clips;
}

}  // namespace Engine

#pragma once
// Photos of what the child made: a square shot by a camera of its own, shown for a moment as a print,
// then saved as a PNG in the gallery's album named after the game, and a pop-up saying whether it worked.
#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"

namespace Quillfin::UI::TakePicture {

class PictureSprite;

/// On the photo camera's object, which stays hidden except while a photo is taken. A second touch while a
/// photo is shown takes a second, independent photo; the scene is put back as it was before the first
/// once the last one is done.
class TakePictureManager : public Engine::Component {
public:
    /// Depth-buffer bits a 3D engine would give the target; ours draws by depth order and needs none.
    static constexpr int Depth = 24;
    /// Seconds the print is shown before the photo is saved.
    static constexpr double PictureWaiting = 1.5;
    /// Album and file name when the game's title is missing or cleans down to nothing.
    static constexpr std::string_view FallbackTitle = "Mossaria";

    ~TakePictureManager() override;

    /// Takes a photo (the camera button's call).
    void TakePicture();

    /// The game's title as the gallery may use it for an album and the start of a file name: no
    /// separators, "..", or control characters, and short enough that a date and time still fit after it.
    static std::string CleanTitle(std::string_view title);
    /// "{title}_{yyyy-MM-dd_HH-mm-ss}.png" in local time, the title cleaned.
    static std::string FileName(std::string_view title, std::time_t when);

    /// Where file names take the date and time from; the system clock by default (tests fix it).
    void SetClock(std::function<std::time_t()> clock) { _clock = std::move(clock); }
    /// Photos taken and not yet answered by the gallery.
    int PhotosInProgress() const { return _taking + _saving; }
    /// Waits until every photo handed to the gallery is written; the answers come with the next frame.
    void FinishSaves() { JoinSaves(false); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    struct Save {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    Engine::Routine TakePictureRoutine();
    void DisableObjects(bool disable);
    void SetMainCameraPosition(Engine::Vec3 position);
    void OpenPopUp(bool success);
    void PutSceneBack();
    Engine::Image Shoot();  // RGBA
    void StartSave(Engine::Image photo);
    void JoinSaves(bool onlyFinished);

    int _textureWidth = 1080;
    int _textureHeight = 1080;
    std::vector<Engine::Ref<Engine::GameObject>> _toDisable;
    Engine::Ref<PictureSprite> _picture;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Vec3 _mainCameraInitialPosition;

    // Photos between their touch and the end of their showing; the scene is changed by the first and put
    // back by the last.
    int _taking = 0;
    int _saving = 0;
    bool _mainCameraMoved = false;
    std::vector<Engine::Ref<Engine::GameObject>> _hidden;  // what the photos hid, to show again
    std::function<std::time_t()> _clock;
    std::vector<Save> _saves;
};

}  // namespace Quillfin::UI::TakePicture

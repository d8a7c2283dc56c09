#include "game/shell/TakePictureManager.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Gallery.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudiosController.h"
#include "game/audio/SoundController.h"
#include "game/shell/LocalizationHelper.h"
#include "game/shell/PictureSprite.h"
#include "game/shell/UIController.h"

namespace Quillfin::UI::TakePicture {

namespace {

using Audio::AudioIdentifier;
using Utils::LocalizationHelper;

// "_yyyy-MM-dd_HH-mm-ss" after the title.
constexpr std::size_t kStampBytes = 20;
// A photo side beyond this is a scene data mistake, not a wish: the default is kept.
constexpr int kMaxSide = 4096;

std::string FolderOf(const Engine::Gallery* gallery, const std::string& album) {
    return gallery ? (gallery->Folder() / album).string() : std::string("(no gallery)");
}

}  // namespace

TakePictureManager::~TakePictureManager() {
    JoinSaves(false);
}

void TakePictureManager::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_textureWidth", _textureWidth);
    v.Field("_textureHeight", _textureHeight);
    v.Field("_toDisable", _toDisable);
    v.Field("_picture", _picture);
    v.State("_camera", _camera);
    v.State("_mainCameraInitialPosition", _mainCameraInitialPosition);
    v.State("PhotosInProgress", [this] { return PhotosInProgress(); });
}

void TakePictureManager::Awake() {
    if (_textureWidth <= 0 || _textureWidth > kMaxSide) _textureWidth = 1080;
    if (_textureHeight <= 0 || _textureHeight > kMaxSide) _textureHeight = 1080;
    _camera = GetComponent<Engine::Camera>();
    if (Engine::Camera* camera = _camera.Get()) camera->SetTargetSize(_textureWidth, _textureHeight);
}

void TakePictureManager::Start() {
    // One shot while the scene starts, thrown away: the sprites are then rasterised at the photo's scale
    // already, and the child's first photo costs its frame no more than the next ones.
    if (_taking == 0 && _camera) (void)Shoot();
    // First started by a photo's touch (the object started hidden): that photo needs it shown.
    if (_taking == 0) GetGameObject().SetActive(false);
}

void TakePictureManager::OnDestroy() {
    JoinSaves(false);
}

void TakePictureManager::OnApplicationQuit() {
    // The gallery goes before the scene's objects: every photo under way is written first.
    JoinSaves(false);
}

void TakePictureManager::TakePicture() {
    JoinSaves(true);
    ++_taking;
    GetGameObject().SetActive(true);
    StartRoutine(TakePictureRoutine());
}

Engine::Routine TakePictureManager::TakePictureRoutine() {
    if (auto* audio = Audio::AudiosController::Instance())
        audio->PlayAudio(AudioIdentifier::TakePicture, false);
    DisableObjects(true);
    // Only the first of overlapping photos remembers where the main camera was: the later ones find it
    // already moved.
    if (!_mainCameraMoved) {
        if (Engine::Camera* main = Engine::Camera::Main()) {
            _mainCameraInitialPosition = main->GetTransform().Position();
            _mainCameraMoved = true;
        }
    }
    const Engine::Vec3 photoPosition = GetTransform().Position();
    SetMainCameraPosition({photoPosition.x, photoPosition.y, _mainCameraInitialPosition.z});
    // What follows the main camera (the long-lived background) catches up in this frame's updates: the
    // photo is taken once they have run, or the first photo would show the background where it was.
    co_await Engine::NextFrame();

    Engine::Image photo = Shoot();
    // Drawing the photo is most of a frame: the print is made in the next one.
    co_await Engine::NextFrame();
    if (PictureSprite* print = _picture.Get(); print && !photo.Empty()) print->SetPicture(photo);

    co_await Engine::Wait(PictureWaiting);

    StartSave(std::move(photo));
    if (--_taking > 0) co_return;
    PutSceneBack();
    GetGameObject().SetActive(false);
}

void TakePictureManager::PutSceneBack() {
    if (PictureSprite* print = _picture.Get()) print->Clear();
    if (_mainCameraMoved) SetMainCameraPosition(_mainCameraInitialPosition);
    _mainCameraMoved = false;
    DisableObjects(false);
}

void TakePictureManager::OnDisable() {
    // Hidden by someone else in the middle of a photo, the photos' sequences are stopped: the scene must
    // not stay as they left it.
    if (_taking == 0) return;
    _taking = 0;
    PutSceneBack();
}

Engine::Image TakePictureManager::Shoot() {
    Engine::Camera* camera = _camera.Get();
    if (!camera) return {};
    // The print of an earlier photo still shows: this photo is of the creation, not of that print.
    auto* render = GetWorld().GetSystem<Engine::RenderSystem>();
    if (!render) return {};
    PictureSprite* print = _picture.Get();
    const bool printShown = print && print->Enabled();
    if (printShown) print->SetEnabled(false);
    // RGBA as drawn; the alpha goes on the saving thread.
    Engine::Image photo = render->CaptureCamera(*camera);
    if (printShown) print->SetEnabled(true);
    return photo;
}

void TakePictureManager::DisableObjects(bool disable) {
    if (!disable) {
        for (const auto& ref : _hidden)
            if (Engine::GameObject* o = ref.Get()) o->SetActive(true);
        _hidden.clear();
        return;
    }
    // What was hidden before the photo stays hidden after it.
    for (const auto& ref : _toDisable) {
        Engine::GameObject* o = ref.Get();
        if (!o || !o->ActiveSelf()) continue;
        o->SetActive(false);
        _hidden.emplace_back(o);
    }
}

void TakePictureManager::SetMainCameraPosition(Engine::Vec3 position) {
    if (Engine::Camera* main = Engine::Camera::Main()) main->GetTransform().SetPosition(position);
}

std::string TakePictureManager::CleanTitle(std::string_view title) {
    std::string clean = Engine::Gallery::CleanName(title, FallbackTitle);
    const std::size_t limit = Engine::Gallery::kMaxNameBytes - kStampBytes;
    if (clean.size() > limit) {
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xc0) == 0x80)
            --cut;  // never inside a character
        clean = Engine::Gallery::CleanName(std::string_view(clean).substr(0, cut), FallbackTitle);
    }
    return clean;
}

std::string TakePictureManager::FileName(std::string_view title, std::time_t when) {
    std::tm local{};
    if (!localtime_r(&when, &local)) local = std::tm{};
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return CleanTitle(title) + "_" + stamp + ".png";
}

void TakePictureManager::StartSave(Engine::Image photo) {
    const std::string album =
        CleanTitle(LocalizationHelper::GetLocalizedString(LocalizationHelper::GeneralTable,
                                                          LocalizationHelper::FullGameName)
                       .value_or(std::string()));
    const std::string file = FileName(album, _clock ? _clock() : std::time(nullptr));
    Engine::Gallery* gallery = Engine::Gallery::Current();
    if (!gallery || photo.Empty()) {
        std::fprintf(stderr, "take picture: %s was not saved in %s: %s\n", file.c_str(),
                     FolderOf(gallery, album).c_str(),
                     gallery ? "nothing was drawn (no renderer)" : "there is no gallery");
        OpenPopUp(false);
        return;
    }
    ++_saving;
    std::function<void(bool, std::string)> done = [self = Engine::Ref<TakePictureManager>(this), file,
                                                   where = FolderOf(gallery, album)](bool ok, std::string) {
        if (!ok)
            std::fprintf(stderr, "take picture: %s was not saved in %s (the reason is above)\n", file.c_str(),
                         where.c_str());
        if (TakePictureManager* manager = self.Get()) {
            --manager->_saving;
            manager->OpenPopUp(ok);
        }
    };
    // Encoding a photo takes longer than a frame: it and the writing happen on a thread of their own, and
    // the gallery's answer comes back on the main thread.
    auto work = [gallery, album, file](Engine::Image picture, std::function<void(bool, std::string)> answer) {
        std::vector<std::uint8_t> png = Engine::EncodePng(picture.ToRgb());
        picture = {};
        gallery->SaveImageToGallery(std::move(png), album, file, std::move(answer));
    };
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // Shared, so that the photo is still here if no thread can be started.
    auto picture = std::make_shared<Engine::Image>(std::move(photo));
    try {
        std::thread worker([work, finished, picture, answer = done] {
            work(std::move(*picture), answer);
            *finished = true;
        });
        _saves.push_back({std::move(worker), std::move(finished)});
    } catch (const std::system_error& e) {
        // No thread to be had: a frame is better lost than the photo.
        std::fprintf(stderr, "take picture: no thread for saving (%s); saving now\n", e.what());
        work(std::move(*picture), std::move(done));
    }
}

void TakePictureManager::JoinSaves(bool onlyFinished) {
    for (auto it = _saves.begin(); it != _saves.end();) {
        if (onlyFinished && !*it->finished) {
            ++it;
            continue;
        }
        if (it->thread.joinable()) it->thread.join();
        it = _saves.erase(it);
    }
}

void TakePictureManager::OpenPopUp(bool success) {
    UIController* ui = UIController::Instance();
    if (!ui) return;
    if (success) {
        ui->OpenPopUp(LocalizationHelper::UITable, "take-picture-success", AudioIdentifier::GoodAnswer,
                      PopUpSprite::Saving);
        if (auto* audio = Audio::AudiosController::Instance())
            audio->PlayAudio(AudioIdentifier::Photo, false);
    } else {
        ui->OpenPopUp(LocalizationHelper::UITable, "take-picture-error", AudioIdentifier::WrongAnswer,
                      PopUpSprite::Error);
        if (auto* sound = Audio::SoundController::Instance()) sound->PlayAudio(AudioIdentifier::Error, false);
    }
}

}  // namespace Quillfin::UI::TakePicture

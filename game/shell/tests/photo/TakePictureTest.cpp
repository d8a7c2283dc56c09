// Photos: the camera button and the gallery's permission, the photo's file and album names, the picture
// saved against what the screen shows, overlapping photos, and a save that fails.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Localization.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/GameRegistration.h"
#include "game/audio/AudioCatalogue.h"
#include "game/audio/SoundController.h"
#include "game/shell/PictureSprite.h"
#include "game/shell/TakePictureButton.h"
#include "game/shell/TakePictureManager.h"
#include "game/shell/UIController.h"
#include "game/tests/GameTestWorld.h"
#include "game/tests/TestProfile.h"
#include "tests/support/TempDir.h"

namespace {

using Quillfin::UI::TakePicture::PictureSprite;
using Quillfin::UI::TakePicture::TakePictureManager;

// Runs the photo feature from the tap to the PNG on disk. The fixture builds a headless world with
// a renderer, sound, a gallery writing to a temporary folder, and a queue that brings the
// gallery's answers back to the main thread. Open goes through the loading scene once, so that the
// long-lived UI and sound exist, and then loads a photo scene written as JSON text. Tests take
// photos through the manager or the button, let FinishPhotos run saves and frames, and compare
// files, pixels, pop-up and sounds. The last test checks the PNG encoder alone.
constexpr int kScreenW = 1280, kScreenH = 800;
// What the system says when a file stands where a folder should be.
const std::string kWhy = std::strerror(ENOTDIR);

// The creation: a red square, and a green "hint" square the photo leaves out, on the sea colour of both
// cameras. A print frame below them, a second hint that starts hidden, a camera button.
std::string PhotoScene(bool alwaysEnabled) {
    // The text is split so that the flag can be written in as a JSON true or false. The manager's
    // _toDisable list holds both hints, including the one that is already inactive, so that the
    // tests can check it is not switched on when the scene is put back.
    return std::string(R"({"objects": [
  {"id": "main", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "fields": {"_backgroundColor": "#1a7fc2"}}]},
  {"id": "audio", "name": "AudiosController", "components": [{"type": "AudiosController"}]},
  {"id": "red", "name": "Red", "transform": {"position": [-2, 1, 0]},
   "components": [{"type": "SpriteRenderer", "fields": {"_sprite": "shapes/square_white", "_color": "#ff0000"}}]},
  {"id": "hint", "name": "Hint", "transform": {"position": [2, 1, 0]},
   "components": [{"type": "SpriteRenderer", "fields": {"_sprite": "shapes/square_white", "_color": "#00ff00"}}]},
  {"id": "hidden", "name": "HiddenHint", "active": false, "transform": {"position": [2, -3, 0]},
   "components": [{"type": "SpriteRenderer", "fields": {"_sprite": "shapes/square_white"}}]},
  {"id": "print", "name": "Print", "transform": {"position": [-2, -2.5, -1]},
   "components": [{"type": "PictureSprite", "fields": {"_size": [3, 3], "_border": 0.2, "_sortingOrder": 10}}]},
  {"id": "photo", "name": "PhotoCamera", "transform": {"position": [0, 0, -10]}, "components": [
    {"type": "Camera", "fields": {"_orthographicSize": 5, "_backgroundColor": "#1a7fc2"}},
    {"type": "TakePictureManager", "fields": {"_toDisable": ["hint", "hidden"], "_picture": "print"}}]},
  {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas", "fields": {"_sortingOrder": 10}},
    {"type": "RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1]}}]},
  {"id": "button", "name": "TakePictureButton", "parent": "canvas", "components": [
    {"type": "RectTransform", "fields": {"_anchorMin": [1, 1], "_anchorMax": [1, 1], "_pivot": [1, 1],
                                         "_sizeDelta": [170, 170], "_anchoredPosition": [-60, -60]}},
    {"type": "UIImage", "fields": {"_sprite": "buttons/camera"}},
    {"type": "Button", "fields": {"_onClick": [
      {"target": "photo", "component": "TakePictureManager", "method": "TakePicture"}]}},
    {"type": "TakePictureButton", "fields": {"_button": "button", "_alwaysEnabled": )") +
           (alwaysEnabled ? "true" : "false") + R"(}}]}
]})";
}

// Channels run from 0 to 255.
struct Rgb {
    int r, g, b;
};

bool Near(Rgb a, Rgb b) {
    // Each channel may differ by up to 3 levels: 26 and 29 match, 26 and 30 do not.
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}
std::ostream& operator<<(std::ostream& o, Rgb c) {
    // Lets a failed colour comparison print its numbers.
    return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
Rgb At(const Engine::Image& image, Engine::Vec2 pixel) {
    // The position is cut to whole pixels, and the channels are rounded from the 0 to 1 range, so
    // 0.1 becomes 26.
    const Engine::Color c = image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

// A saved PNG as 8-bit RGB; `format` is the file's own pixel format as SDL_image read it.
Engine::Image ReadPng(const std::filesystem::path& path, Uint32* format = nullptr) {
    Engine::Image out;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // An unreadable file gives an image of width 0, which the callers' size checks then report.
    if (!loaded) return out;
    // Taken before the conversion below, because afterwards the surface is RGB24 whatever the file
    // held.
    if (format) *format = loaded->format->format;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return out;
    out.width = rgb->w;
    out.height = rgb->h;
    out.channels = 3;
    out.pixels.resize(static_cast<std::size_t>(rgb->w) * rgb->h * 3);
    // Copied row by row, because a surface's pitch may be larger than its row of pixels while the
    // image's rows follow each other without gaps.
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * rgb->w * 3],
                    static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::size_t>(y) * rgb->pitch,
                    static_cast<std::size_t>(rgb->w) * 3);
    SDL_FreeSurface(rgb);
    return out;
}

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    // A folder that does not exist sets the error code and gives an empty list, which the tests
    // without a permission rely on.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); ++it)
        if (it->is_regular_file()) out.push_back(it->path());
    // Directory order is unspecified; sorting lets the tests address the files by index.
    std::sort(out.begin(), out.end());
    return out;
}

// Local 2024-05-01 14:03:59 in the time zone in force.
std::time_t May1st() {
    std::tm t{};
    // The C calendar counts years from 1900 and months from 0, so 124 and 4 stand for May 2024.
    t.tm_year = 2024 - 1900;
    t.tm_mon = 4;
    t.tm_mday = 1;
    t.tm_hour = 14;
    t.tm_min = 3;
    t.tm_sec = 59;
    // A negative value lets mktime work out whether daylight saving time applies.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// The game headless with a renderer, the device's gallery in a folder of the test's own, the long-lived
// interface of the loading scene, and the photo scenes.
class PhotoWorld : public ::testing::Test {
protected:
    void SetUp() override {
        profile.Open();
        std::filesystem::create_directories(profile / "strings");
        localization.Initialize(profile / "strings", nullptr);
        // The locale has to be added before it can be selected on the next line.
        SetTitle("TITLE");
        localization.SelectStartupLocale("en", "en");
        Engine::Localization::SetCurrent(&localization);
        // The gallery answers through the queue, which the MainThreadQueueSystem added below
        // empties as the world runs. Without that system no photo would learn how its save ended.
        gallery = std::make_unique<Engine::Gallery>(queue, pictures);
        Engine::Gallery::SetCurrent(gallery.get());
        Engine::MainThreadQueue::SetCurrent(&queue);

        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        render = &world->AddSystem(
            std::make_unique<Engine::RenderSystem>(Engine::RenderDevice::CreateHeadless(kScreenW, kScreenH)));
        world->AddSystem(std::make_unique<Engine::MainThreadQueueSystem>(queue));
        auto& scenes = GameTest::InstallSceneData(*world, true);
        input = &GameTest::AddPlaySystems(*world, kScreenW, kScreenH);
        audio = &Engine::AudioSystem::Install(*world, true);
        audio->Clips().SetLocaleProvider([] { return std::string("en"); });
        audio->SetClipDescriber([](const std::string& clip) {
            const auto* row = Quillfin::Audio::FindAudioByClip(clip);
            // A clip that is not in the catalogue is reported as -1, -1.
            return row ? std::pair{static_cast<int>(row->identifier), static_cast<int>(row->type)}
                       : std::pair{-1, -1};
        });
        Quillfin::RegisterGame(*world);
        for (const bool always : {true, false}) {
            const std::string name = always ? "PhotoTest" : "PhotoLater";
            // The name and the flag are copied into the loader because it runs when the scene is
            // opened, long after the loop's variables are gone.
            world->RegisterScene(name, [&scenes, name, always](Engine::World&) {
                Engine::AssetProblems problems;
                scenes.Loader().LoadText(PhotoScene(always), "scenes/" + name + ".json", problems);
                for (const auto& p : problems)
                    ADD_FAILURE() << p.Line();
            });
        }
    }
    void TearDown() override {
        // The world goes first, while the queue, gallery and strings that its systems use still
        // exist. The global pointers are cleared next, before the members they point to are
        // destroyed.
        world.reset();
        Engine::MainThreadQueue::SetCurrent(nullptr);
        Engine::Gallery::SetCurrent(nullptr);
        Engine::Localization::SetCurrent(nullptr);
        profile.Close();
    }

    void SetTitle(const std::string& title) {
        // May be called again in the middle of a test: adding "en" once more puts the new title in
        // force for the next photo.
        Engine::LocaleTables en{"en", "English", {}};
        en.tables["General"]["full-game-name"] = title;
        en.tables["UI"]["take-picture-success"] = "Saved!";
        en.tables["UI"]["take-picture-error"] = "Not saved.";
        localization.AddLocale(std::move(en));
    }

    // The loading scene's long-lived interface, then the scene.
    void Open(const std::string& scene) {
        // The loading scene runs once per test. Its controllers survive later scene changes, so a
        // second Open goes straight to the scene.
        if (!Quillfin::UI::UIController::Instance()) {
            ASSERT_TRUE(world->LoadSceneNow(Quillfin::FirstScene()));
            ASSERT_TRUE(GameTest::RunUntilScene(*world, "MainMenu", 15));
        }
        Quillfin::UI::UIController::Instance()->LoadScene(scene, false);
        ASSERT_TRUE(GameTest::RunUntilScene(*world, scene));
        world->Tick();
        manager = Manager();
        ASSERT_NE(manager, nullptr);
        // The welcome voice holds the voice lock: the photo's voices would be dropped under it.
        for (int i = 0; i < 900 && Quillfin::Audio::SoundController::Instance() &&
                        Quillfin::Audio::SoundController::Instance()->IsVoiceLocked();
             ++i)
            world->Tick();
        // A fixed clock makes the file names predictable and gives two photos in one test the same
        // second.
        manager->SetClock([] { return May1st(); });
    }
    TakePictureManager* Manager() const {
        // The search includes inactive objects, because the photo camera is inactive between
        // photos.
        for (auto* m : world->FindObjectsOfType<TakePictureManager>(true))
            return m;
        return nullptr;
    }
    bool Shown(const std::string& name) const {
        Engine::GameObject* o = world->Find(name);
        // False both for an inactive object and for one that cannot be found.
        return o && o->ActiveInHierarchy();
    }
    void RunSeconds(double seconds) {
        for (int i = 0; i < std::lround(seconds * Engine::World::kFrameRate); ++i)
            world->Tick();
    }
    // Runs until the last photo is shown and handed to the gallery, waits for the writing, and runs the
    // frame that takes the gallery's answers.
    void FinishPhotos() {
        // Each round waits for pending writes and then runs a frame, since the answer arrives on
        // the main thread only when the queue is run. The limit of 120 rounds turns a photo that
        // never ends into the failure below.
        for (int i = 0; i < 120 && manager->PhotosInProgress() > 0; ++i) {
            manager->FinishSaves();
            world->Tick();
        }
        EXPECT_EQ(manager->PhotosInProgress(), 0);
    }
    // Where a world point is on the screen and in a photo of the photo camera.
    Engine::Vec2 OnScreen(Engine::Vec2 point) const {
        return Engine::Camera::Main()->WorldToScreen({point.x, point.y, 0});
    }
    Engine::Vec2 InPhoto(Engine::Vec2 point) const {
        // The photo camera has its own framing, so the same world point lies on another pixel than
        // on the screen.
        auto* camera = manager->GetGameObject().GetComponent<Engine::Camera>();
        return camera->WorldToScreen({point.x, point.y, 0});
    }
    std::string PopUpPicture() const {
        Engine::GameObject* o = world->Find("Picture");
        return o ? o->GetComponent<Engine::UIImage>()->Sprite().name : "";
    }
    std::vector<std::string> Plays() {
        std::vector<std::string> out;
        // Taking the plays also empties the list. Tests call Plays and drop the result to forget
        // earlier sounds.
        for (const auto& p : audio->TakePlays()) {
            const auto* row =
                Quillfin::Audio::FindAudio(static_cast<Quillfin::Audio::AudioIdentifier>(p.identifier));
            out.push_back(row ? row->name : p.clip);
        }
        return out;
    }
    bool Played(const std::vector<std::string>& plays, const std::string& name) const {
        return std::find(plays.begin(), plays.end(), name) != plays.end();
    }

    GameTest::TestProfile profile{"mossaria-photo"};
    MossariaTest::TempDir dir{"mossaria-photo-gallery"};
    // Initialised from `dir`, so it has to be declared after it. The folder is not created here;
    // one test puts a file in its place.
    std::filesystem::path pictures = dir / "Pictures";
    Engine::Localization localization;
    Engine::MainThreadQueue queue;
    std::unique_ptr<Engine::Gallery> gallery;
    std::unique_ptr<Engine::World> world;
    Engine::RenderSystem* render = nullptr;
    Engine::InputSystem* input = nullptr;
    Engine::AudioSystem* audio = nullptr;
    TakePictureManager* manager = nullptr;
};

TEST_F(PhotoWorld, TheButtonIsThereOnlyWithThePermissionAndWaitsForTheGameWhenAsked) {
    // Not yet asked, refused, no gallery at all: no button in any scene.
    for (const auto state : {Engine::GalleryPermission::ShouldAsk, Engine::GalleryPermission::Denied}) {
        // Sets the answer that the prompt will give; it takes effect when the permission is
        // requested, which the first round leaves out to stay in the not-yet-asked state.
        gallery->SimulatePermissionPrompt(state);
        if (state == Engine::GalleryPermission::Denied)
            gallery->RequestPermission(Engine::GalleryAccess::Write, Engine::GalleryMedia::Image, nullptr);
        Open("PhotoTest");
        EXPECT_EQ(world->Find("TakePictureButton"), nullptr);
        EXPECT_TRUE(FilesUnder(pictures).empty());
    }
    Engine::Gallery::SetCurrent(nullptr);
    Open("PhotoTest");
    EXPECT_EQ(world->Find("TakePictureButton"), nullptr);
    // Registered again before the permission is requested, so that the button of the next scene
    // finds a gallery that grants it.
    Engine::Gallery::SetCurrent(gallery.get());
    gallery->SimulatePermissionPrompt(Engine::GalleryPermission::Granted);
    gallery->RequestPermission(Engine::GalleryAccess::Write, Engine::GalleryMedia::Image, nullptr);

    Open("PhotoTest");
    auto* button = world->Find("TakePictureButton")->GetComponent<Engine::Button>();
    EXPECT_TRUE(button->Interactable());

    // A scene whose game enables the button at its end: a tap before then takes nothing.
    Open("PhotoLater");
    button = world->Find("TakePictureButton")->GetComponent<Engine::Button>();
    EXPECT_FALSE(button->Interactable());
    // The tap itself reaches the widget and returns true; what must not happen is a photo, hence
    // the check of the count.
    ASSERT_TRUE(GameTest::Tap(*world, *input, "TakePictureButton"));
    EXPECT_EQ(manager->PhotosInProgress(), 0);
    world->Find("TakePictureButton")
        ->GetComponent<Quillfin::UI::TakePicture::TakePictureButton>()
        ->Enable(true);
    EXPECT_TRUE(button->Interactable());
    ASSERT_TRUE(GameTest::Tap(*world, *input, "TakePictureButton"));
    EXPECT_EQ(manager->PhotosInProgress(), 1);
}

TEST_F(PhotoWorld, ThePhotoIsNamedAfterTheTitleAndTheLocalTime) {
    // Three hours east of Greenwich: 11:03:59 there in universal time is 14:03:59 on the clock.
    const char* savedTz = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    const std::string oldTz = savedTz ? savedTz : "";
    // POSIX zone strings count westwards, so "XXX-3" is three hours ahead of universal time.
    setenv("TZ", "XXX-3", 1);
    tzset();
    const std::time_t utc = 1714561439;  // 2024-05-01 11:03:59 UTC
    EXPECT_EQ(TakePictureManager::FileName("TITLE", utc), "TITLE_2024-05-01_14-03-59.png");
    // A variable that was not set is removed instead of being set to an empty text, which is a
    // different state.
    if (savedTz)
        setenv("TZ", oldTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    Open("PhotoTest");
    // This part runs in whatever zone the machine has. The fixed clock converts the local time to
    // a time stamp and the file name converts it back, so the name is the same everywhere.
    manager->TakePicture();
    FinishPhotos();
    EXPECT_EQ(FilesUnder(pictures),
              std::vector<std::filesystem::path>{pictures / "TITLE" / "TITLE_2024-05-01_14-03-59.png"});
}

TEST_F(PhotoWorld, HostileTitlesStayInTheirAlbum) {
    // Separators and control characters turn into underscores, and spaces and dots at both ends
    // are trimmed. Titles with nothing left use a fixed name, while accented letters are kept.
    const struct {
        const char* title;
        const char* album;  // what the album and the start of the file name become
    } cases[] = {
        {"../../outside", "_._outside"},
        {"/etc/passwd", "_etc_passwd"},
        {"..", "Mossaria"},
        {"", "Mossaria"},
        {"a\\b/c", "a_b_c"},
        {"bell\x07line\nfeed\x7f", "bell_line_feed_"},
        {"  .hidden.  ", "hidden"},
        {"Mossaria ¡Olé!", "Mossaria ¡Olé!"},
    };
    Open("PhotoTest");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        SetTitle(c.title);
        manager->TakePicture();
        FinishPhotos();
        // Searches the whole temporary folder and not just the gallery's, so a file written beside
        // the gallery would be found as well.
        const auto files = FilesUnder(dir.Path());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0], pictures / c.album / (std::string(c.album) + "_2024-05-01_14-03-59.png"));
        // Emptied after each title so that the next round again expects exactly one file.
        std::filesystem::remove_all(pictures);
    }
    // A title too long for a file name is cut, and the date and time are kept.
    SetTitle(std::string(300, 'e'));
    manager->TakePicture();
    FinishPhotos();
    const auto files = FilesUnder(pictures);
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    // The limit applies to the name without its extension; the 4 extra bytes are ".png".
    EXPECT_LE(name.size(), Engine::Gallery::kMaxNameBytes + 4);
    EXPECT_NE(name.find("_2024-05-01_14-03-59.png"), std::string::npos) << name;
}

TEST_F(PhotoWorld, ThePhotoShowsWhatTheScreenShowsWithoutTheHiddenObjects) {
    Open("PhotoTest");
    world->Tick();
    // Read before the photo starts, while the hint is visible and no print is shown.
    const Engine::Image screen = render->ReadScreen();
    const Engine::Vec3 mainBefore = Engine::Camera::Main()->GetTransform().Position();
    // Drops the sounds of opening the scene, so the checks below see those of the photo alone.
    Plays();

    ASSERT_TRUE(GameTest::Tap(*world, *input, "TakePictureButton"));
    // The photo is taken in the frame after the touch, and its print shows in the next.
    world->Tick();
    world->Tick();
    EXPECT_TRUE(Played(Plays(), "TakePicture"));
    EXPECT_FALSE(Shown("Hint"));
    EXPECT_TRUE(world->FindObjectOfType<PictureSprite>()->HasPicture());
    // Read while the hint is switched off, this image gives the colour the photo must have in the
    // hint's place.
    const Engine::Image duringPhoto = render->ReadScreen();  // what lies beneath the hint
    FinishPhotos();

    const auto files = FilesUnder(pictures);
    ASSERT_EQ(files.size(), 1u);
    Uint32 format = 0;
    const Engine::Image photo = ReadPng(files[0], &format);
    ASSERT_EQ(photo.width, 1080);
    ASSERT_EQ(photo.height, 1080);
    EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB24)) << SDL_GetPixelFormatName(format);

    // Two points lie on the background and one on the red square. All three stay clear of the
    // hint, where photo and screen must differ.
    for (const Engine::Vec2 p :
         {Engine::Vec2{-4, -4.5f}, Engine::Vec2{-1.55f, 0.55f}, Engine::Vec2{4.5f, 4.5f}})
        EXPECT_PRED2(Near, At(photo, InPhoto(p)), At(screen, OnScreen(p))) << p.x << ", " << p.y;
    // The comparison above would also hold for two equally blank images, so the red is checked by
    // itself.
    const Rgb red = At(photo, InPhoto({-1.55f, 0.55f}));
    EXPECT_TRUE(red.r > 200 && red.g < 40 && red.b < 40) << red;
    // The hint shows on the screen and not in the photo.
    const Rgb green = At(screen, OnScreen({2.45f, 0.55f}));
    EXPECT_TRUE(green.g > 200 && green.r < 40 && green.b < 40) << green;
    EXPECT_PRED2(Near, At(photo, InPhoto({2.45f, 0.55f})), At(duringPhoto, OnScreen({2.45f, 0.55f})));

    // The scene as it was; the pop-up says it worked, with its sound and voice.
    EXPECT_TRUE(Shown("Hint"));
    // Listed among the objects to hide but inactive from the start: putting the scene back must
    // restore the earlier state, not switch on everything in the list.
    EXPECT_FALSE(Shown("HiddenHint"));
    EXPECT_FALSE(Shown("PhotoCamera"));
    // The main camera is back where it stood before the photo.
    EXPECT_EQ(Engine::Camera::Main()->GetTransform().Position(), mainBefore);
    EXPECT_FALSE(world->FindObjectOfType<PictureSprite>()->HasPicture());
    ASSERT_TRUE(Shown("PopUp"));
    EXPECT_EQ(PopUpPicture(), "ui/popup_saving");
    EXPECT_EQ(world->Find("Message")->GetComponent<Engine::UIText>()->Text(), "Saved!");
    const auto plays = Plays();
    EXPECT_TRUE(Played(plays, "GoodAnswer"));
    EXPECT_TRUE(Played(plays, "Photo"));
}

TEST_F(PhotoWorld, TwoQuickPhotosAreBothOfTheCreationAndPutTheSceneBackAsItWas) {
    Open("PhotoTest");
    // The creation as the photo camera frames it; the background follows the main camera.
    const Engine::Image screen = render->ReadScreen();
    const Engine::Vec2 underPrint{-2, -2.5f};  // the print's centre, where the first print shows
    // Taken before any print shows, this is the colour both photos must have at that spot.
    const Rgb creation = At(screen, OnScreen(underPrint));
    // The main camera stands apart from the photo camera; the photos move it over and back.
    Engine::Camera::Main()->GetTransform().SetPosition({1, 0.5f, -10});
    world->Tick();

    manager->TakePicture();
    RunSeconds(0.5);
    // Half a second in, the first photo is still being shown and the main camera stands where the
    // photo camera is.
    EXPECT_EQ(Engine::Camera::Main()->GetTransform().Position(), (Engine::Vec3{0, 0, -10}));
    // Starts while the hints are off and the camera is moved. If this photo recorded the current
    // state as the one to return to, the scene would stay that way afterwards.
    manager->TakePicture();
    RunSeconds(1.2);  // the first photo's showing is over, the second's is not
    EXPECT_FALSE(Shown("Hint"));
    EXPECT_TRUE(Shown("PhotoCamera"));
    FinishPhotos();

    // Two names for two photos of the same second; neither shows the first one's print.
    const auto files = FilesUnder(pictures);
    ASSERT_EQ(files.size(), 2u);
    // The second photo comes first in the sorted list, because the space before "(2)" sorts ahead
    // of the dot of ".png".
    EXPECT_EQ(files[0].filename(), "TITLE_2024-05-01_14-03-59 (2).png");
    EXPECT_EQ(files[1].filename(), "TITLE_2024-05-01_14-03-59.png");
    for (const auto& f : files) {
        const Engine::Image photo = ReadPng(f);
        ASSERT_EQ(photo.width, 1080) << f;
        // The second photo starts while the first print covers this spot, so the print has to be
        // gone from it before the picture is drawn.
        EXPECT_PRED2(Near, At(photo, InPhoto(underPrint)), creation) << f;
    }
    // The position set at the start of the test, not the photo camera's, which the main camera
    // held when the second photo began.
    EXPECT_EQ(Engine::Camera::Main()->GetTransform().Position(), (Engine::Vec3{1, 0.5f, -10}));
    EXPECT_TRUE(Shown("Hint"));
    EXPECT_FALSE(Shown("HiddenHint"));
    EXPECT_FALSE(Shown("PhotoCamera"));
    EXPECT_FALSE(world->FindObjectOfType<PictureSprite>()->HasPicture());
}

TEST_F(PhotoWorld, APhotoCameraHiddenInTheMiddleOfAPhotoPutsTheSceneBack) {
    Open("PhotoTest");
    const Engine::Vec3 mainBefore{1, 0.5f, -10};
    Engine::Camera::Main()->GetTransform().SetPosition(mainBefore);
    manager->TakePicture();
    RunSeconds(0.5);
    // No frame runs between this and the checks below, so the scene must be put back during the
    // deactivation itself.
    manager->GetGameObject().SetActive(false);
    EXPECT_TRUE(Shown("Hint"));
    EXPECT_EQ(Engine::Camera::Main()->GetTransform().Position(), mainBefore);
    EXPECT_FALSE(world->FindObjectOfType<PictureSprite>()->HasPicture());
    EXPECT_EQ(manager->PhotosInProgress(), 0);
    manager->TakePicture();
    FinishPhotos();
    // One file, from the photo after the interruption; the interrupted one is not saved and does
    // not block the next.
    EXPECT_EQ(FilesUnder(pictures).size(), 1u);
    EXPECT_TRUE(Shown("Hint"));
}

TEST_F(PhotoWorld, AFailedSaveSaysWhereAndWhyAndTheNextPhotoIsSaved) {
    Open("PhotoTest");
    const Engine::Vec3 mainBefore = Engine::Camera::Main()->GetTransform().Position();
    // The album folder cannot be created below an ordinary file, so the save fails with the
    // system's "not a directory" error. The stream is a temporary and closes at the end of the
    // statement.
    std::ofstream(pictures) << "a file where the gallery's folder should be";
    Plays();
    // Capturing begins before the photo so that the error written during the save is included.
    testing::internal::CaptureStderr();
    manager->TakePicture();
    FinishPhotos();
    const std::string errors = testing::internal::GetCapturedStderr();
    // The message has to name the folder, the system's reason and the file, so that a failed save
    // can be traced from the log alone.
    EXPECT_NE(errors.find((pictures / "TITLE").string()), std::string::npos) << errors;
    EXPECT_NE(errors.find(kWhy), std::string::npos) << errors;
    EXPECT_NE(errors.find("TITLE_2024-05-01_14-03-59.png"), std::string::npos) << errors;

    ASSERT_TRUE(Shown("PopUp"));
    EXPECT_EQ(PopUpPicture(), "ui/popup_error");
    EXPECT_EQ(world->Find("Message")->GetComponent<Engine::UIText>()->Text(), "Not saved.");
    const auto plays = Plays();
    EXPECT_TRUE(Played(plays, "WrongAnswer"));
    EXPECT_TRUE(Played(plays, "Error"));
    EXPECT_TRUE(Shown("Hint"));
    EXPECT_FALSE(Shown("PhotoCamera"));
    EXPECT_EQ(Engine::Camera::Main()->GetTransform().Position(), mainBefore);

    // The error pop-up is closed and the blocking file removed, so the second photo starts with a
    // clean screen and a folder that can be created.
    Quillfin::UI::UIController::Instance()->ClosePopUp();
    std::filesystem::remove(pictures);
    manager->TakePicture();
    FinishPhotos();
    EXPECT_EQ(FilesUnder(pictures).size(), 1u);
    // The picture changes from the error to the success one, so this pop-up belongs to the second
    // photo.
    EXPECT_EQ(PopUpPicture(), "ui/popup_saving");
}

TEST(PngEncoder, WritesEightBitRgbAndRgbaThatReadBackExactly) {
    for (const int channels : {3, 4}) {
        Engine::Image image;
        image.width = 37;
        image.height = 5;
        image.channels = channels;
        // The cast wraps the values at 256, giving varied bytes, so swapped channels or shifted
        // rows would show in the comparison.
        for (int i = 0; i < image.width * image.height * channels; ++i)
            image.pixels.push_back(static_cast<std::uint8_t>(i * 7 + i / 13));
        const auto png = Engine::EncodePng(image);
        // The PNG signature takes 8 bytes and the header chunk 25, so image data can only start
        // after 33. Bytes 24 and 25 follow the 8-byte signature, 8 bytes of chunk length and type,
        // and 8 bytes of width and height.
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(png[24], 8);                      // bits per channel
        EXPECT_EQ(png[25], channels == 3 ? 2 : 6);  // RGB, RGBA
        MossariaTest::TempDir dir;
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before it is loaded.
        std::ofstream(dir / "x.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        SDL_Surface* s = IMG_Load((dir / "x.png").c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        SDL_Surface* same =
            SDL_ConvertSurfaceFormat(s, channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32, 0);
        // Compared by row because SDL pads its rows: 37 RGB pixels take 111 bytes, but the pitch
        // is rounded up to 112. The padding is not part of the picture.
        for (int y = 0; y < image.height; ++y)
            EXPECT_EQ(std::memcmp(static_cast<const std::uint8_t*>(same->pixels) + y * same->pitch,
                                  &image.pixels[static_cast<std::size_t>(y) * image.width * channels],
                                  static_cast<std::size_t>(image.width) * channels),
                      0)
                << "row " << y;
        SDL_FreeSurface(same);
        SDL_FreeSurface(s);
    }
    // An image without pixels gives no bytes at all, not a PNG of size zero.
    EXPECT_TRUE(Engine::EncodePng(Engine::Image{}).empty());
}

}  // namespace

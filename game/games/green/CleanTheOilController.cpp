/*
 * Runs the oil game from the pouring of the oil to the win. Start measures the view, and OilDown
 * turns those limits into a grid of targets, so Start has to come first. From then on each wiped
 * target arrives through OilCleaned, which weighs what is left in _oilColliders against the number
 * laid. Update does the work that spans frames: it waits for the paint layer, then fades the
 * leftover oil once enough targets are gone. The flags _gameOver, _makingOilDisappear and
 * _endStarted pass control from the deciding target to the fade and on to the end routine, which
 * starts once.
 */
#include "game/games/green/CleanTheOilController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/audio/AudiosController.h"
#include "game/games/green/CleanTheOilCharacter.h"

namespace Quillfin::Games::Green::CleanTheOil {

CleanTheOilController::~CleanTheOilController() = default;

// The members given to Field are only read by this class; those given to State are the ones it
// changes while running.
void CleanTheOilController::VisitFields(Engine::FieldVisitor& v) {
    GameController::VisitFields(v);
    v.Field("_oilColliderTemplate", _oilColliderTemplate);
    v.Field("_paintManager", _paintManager);
    v.Field("_cameraAnimator", _cameraAnimator);
    v.Field("_oilWallAnimator", _oilWallAnimator);
    v.Field("_cinematicObjects", _cinematicObjects);
    v.Field("_characters", _characters);
    v.Field("_trailHelp", _trailHelp);
    v.Field("_step", _step);
    v.State("_oilColliders", _oilColliders);
    v.State("_xLimit", _xLimit);
    v.State("_yLimit", _yLimit);
    v.State("_paintManagerReady", _paintManagerReady);
    v.State("_nbInitialOilColliders", _nbInitialOilColliders);
    v.State("_gameOver", _gameOver);
    v.State("_makingOilDisappear", _makingOilDisappear);
    v.State("_playing", _playing);
}

void CleanTheOilController::Start() {
    GameController::Start();
    GetLimits();
    _wiper.Attach(GetWorld());
}

void CleanTheOilController::OnDestroy() {
    // The wiper's input callback holds raw pointers to the wiper and the world, so it is removed
    // here, before either can go.
    _wiper.Detach();
}

// Measures from the camera to the view's top-right corner, so where the camera stands does not
// matter. Floored to whole units: a corner 8.9 across and 5.0 up gives limits 8 and 5. Without a
// main camera both stay 0 and OilDown lays no targets.
void CleanTheOilController::GetLimits() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // Screen y grows downward: the top-right corner is (width, 0).
    const Engine::Vec3 corner =
        camera->ScreenToWorld(Engine::Vec3{static_cast<float>(camera->PixelWidth()), 0, 0});
    const Engine::Vec3 c = camera->GetTransform().Position();
    _xLimit = std::floor(corner.x - c.x);
    _yLimit = std::floor(corner.y - c.y);
}

void CleanTheOilController::Update() {
    // Tried again each frame until the layer reports itself initialized, then left alone.
    if (!_paintManagerReady) _paintManagerReady = InitializePaintManager();
    MakeOilDisappear();
}

bool CleanTheOilController::InitializePaintManager() {
    Engine::PaintLayer* paint = _paintManager.Get();
    if (!paint || !paint->IsInitialized()) return false;
    // The opening must not be wiped; a layer that is only ready once play has begun keeps its strokes.
    if (!_playing) paint->SetInputEnabled(false);
    return true;
}

void CleanTheOilController::MakeOilDisappear() {
    if (!_gameOver || !_makingOilDisappear) return;
    Engine::PaintLayer* paint = _paintManager.Get();
    // Opacity falls by 0.5 a second, so a full layer is gone in about two seconds. Without a paint
    // layer the opacity counts as 0 and the end starts at once.
    const float opacity = paint ? paint->Opacity() - DisappearAnimationSpeed * GetWorld().DeltaTime() : 0;
    if (paint) paint->SetOpacity(std::max(0.0f, opacity));
    if (opacity <= 0) {
        _makingOilDisappear = false;
        if (!_endStarted) {
            _endStarted = true;
            StartRoutine(EndGameRoutine());
        }
    }
}

void CleanTheOilController::SpillOil() {
    StartRoutine(SpillOilRoutine());
}

Engine::Routine CleanTheOilController::SpillOilRoutine() {
    if (Engine::Animator* wall = _oilWallAnimator.Get()) wall->SetTrigger(GoDownTrigger);
    co_await Engine::Wait(CameraAnimationDuration);
    if (Engine::Animator* camera = _cameraAnimator.Get()) camera->SetTrigger(GoDownTrigger);
    TriggerNextOnCharacters();
}

void CleanTheOilController::OilDown() {
    // Once: a second call would lay a second grid.
    if (_playing) return;
    _playing = true;
    InstantiateOilColliders();
    if (Engine::GameObject* cinematic = _cinematicObjects.Get()) GetWorld().Destroy(*cinematic);
    TriggerNextOnCharacters();
    if (Audio::AudiosController* audio = Audio::AudiosController::Instance())
        audio->PlayAudio(Audio::AudioIdentifier::CleanTheSea, true);
    if (Engine::GameObject* trail = _trailHelp.Get()) trail->SetActive(true);
    if (Engine::PaintLayer* paint = _paintManager.Get()) paint->SetInputEnabled(true);
}

// Lower edges are included, upper ones are not: limits 8 and 5 with a step of 2 give x from -8 to
// 6 and y from -5 to 3, so 8 by 5, or 40 targets. A step of 0 or less would never reach the limit,
// hence the test.
void CleanTheOilController::InstantiateOilColliders() {
    if (_step > 0)
        for (float x = -_xLimit; x < _xLimit; x += _step)
            for (float y = -_yLimit; y < _yLimit; y += _step)
                InstantiateOilCollider(x, y);
    // Taken once the grid is complete: this is the total that progress is measured against.
    _nbInitialOilColliders = static_cast<int>(_oilColliders.size());
}

void CleanTheOilController::InstantiateOilCollider(float x, float y) {
    const Engine::GameObject* original = _oilColliderTemplate.Get();
    if (!original) return;
    Engine::GameObject& copy =
        Engine::Instantiate(*original, {x, y, ZPosition}, original->GetTransform().Rotation());
    copy.SetActive(true);
    _oilColliders.emplace_back(&copy);
}

void CleanTheOilController::OilCleaned(Engine::GameObject& oilCollider) {
    // OilCollider::Clean calls this before it destroys the target, so the Ref still resolves and
    // can be matched.
    std::erase_if(_oilColliders,
                  [&](const Engine::Ref<Engine::GameObject>& r) { return r.Get() == &oilCollider; });
    CheckIfGameIsOver();
}

void CleanTheOilController::CheckIfGameIsOver() {
    // With no targets laid, 0 >= 0 would win the game at once, so an empty grid is left out.
    if (_gameOver || _nbInitialOilColliders <= 0) return;
    // In integers: 1 - left / created >= 0.95 drifts in floating point (57 of 60 must be enough).
    const long created = _nbInitialOilColliders;
    const long cleared = created - static_cast<long>(_oilColliders.size());
    // Of 40 targets, 38 are enough (3800 >= 3800) and 37 are not. Rounding makes the percentage
    // exactly 95, whatever 0.95f * 100 yields.
    if (cleared * 100 >= std::lround(PercentToClean * 100) * created) {
        _gameOver = true;
        _makingOilDisappear = true;
    }
}

// A full game comes here three times: as the camera goes down, as play starts, and once the oil
// has faded.
void CleanTheOilController::TriggerNextOnCharacters() {
    for (const Engine::Ref<CleanTheOilCharacter>& c : _characters)
        if (CleanTheOilCharacter* character = c.Get()) character->TriggerNextAnimation();
}

void CleanTheOilController::GameOverNotification() {
    for (const Engine::Ref<CleanTheOilCharacter>& c : _characters)
        if (CleanTheOilCharacter* character = c.Get()) character->EndGame();
}

// The characters cheer for three seconds before they, and then the game itself, are told it is
// over.
Engine::Routine CleanTheOilController::EndGameRoutine() {
    TriggerNextOnCharacters();
    if (Audio::AudiosController* audio = Audio::AudiosController::Instance())
        audio->PlayAudio(Audio::AudioIdentifier::GettingBigger, false);
    co_await Engine::Wait(EndGameWaiting);
    GameOverNotification();
    EndGame();
}

}  // namespace Quillfin::Games::Green::CleanTheOil

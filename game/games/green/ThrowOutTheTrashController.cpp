/*
 * Runs the trash game as two timed routines with the child's play in between. The opening creates
 * the pieces, drops them one after another, brings in the bin and only then allows dragging. Each
 * binned piece reports through Next, which shortens _trash, the list of pieces still to clear;
 * when it is empty the closing routine starts, guarded by _ending. While pieces remain, the moving
 * hint is sent to start from one of them.
 */
#include "game/games/green/ThrowOutTheTrashController.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "game/audio/AudiosController.h"
#include "game/games/commons/MovingHelp.h"
#include "game/games/green/Trash.h"
#include "game/games/green/TrashCan.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::Green::ThrowOutTheTrash {

// As in the oil game, Field takes what this class only reads and State what it changes during
// play.
void ThrowOutTheTrashController::VisitFields(Engine::FieldVisitor& v) {
    GameController::VisitFields(v);
    v.Field("_positions", _positions);
    v.Field("_trashTemplate", _trashTemplate);
    v.Field("_trashSprites", _trashSprites);
    v.Field("_characters", _characters);
    v.Field("_greenWall", _greenWall);
    v.Field("_trashcan", _trashcan);
    v.Field("_help", _help);
    v.State("_trash", _trash);
    v.State("_ready", _ready);
    v.State("_ending", _ending);
}

void ThrowOutTheTrashController::Start() {
    GameController::Start();
    StartRoutine(InitializationRoutine());
}

void ThrowOutTheTrashController::InstantiateTrash() {
    // A working copy: each picture used is removed from it, so none repeats and _trashSprites
    // stays whole. Five positions with three pictures give three pieces.
    std::vector<Engine::SpriteAsset> sprites = _trashSprites;
    const Engine::GameObject* original = _trashTemplate.Get();
    for (const Engine::Vec3& position : _positions) {
        if (sprites.empty() || !original) break;
        // Valid as an index only because the integer Range leaves out its upper bound.
        const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(sprites.size())));
        const float angle = Engine::Random::Range(0.0f, MaxAngle);
        Engine::GameObject& copy =
            Engine::Instantiate(*original, position, original->GetTransform().Rotation());
        copy.SetActive(true);
        // Only copies that carry a Trash component enter the list, so only they have to be binned
        // for the game to end.
        if (Trash* trash = copy.GetComponent<Trash>()) {
            trash->SetRotation(angle);
            trash->SetPicture(sprites[index]);
            _trash.emplace_back(trash);
        }
        sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

Engine::Routine ThrowOutTheTrashController::InitializationRoutine() {
    InstantiateTrash();
    // Copied: a piece thrown during the opening (none can be) would change the list under the loop.
    const std::vector<Engine::Ref<Trash>> pieces = _trash;
    for (const Engine::Ref<Trash>& piece : pieces) {
        co_await Engine::Wait(InitializationDelay);
        if (Trash* t = piece.Get()) t->Initialize();
    }
    co_await Engine::Wait(InitializationDelay);
    if (Audio::AudiosController* audio = Audio::AudiosController::Instance())
        audio->PlayAudio(Audio::AudioIdentifier::CleanTheSea, true);
    if (Engine::Animator* wall = _greenWall.Get()) wall->SetTrigger(std::string(Utils::Animations::Appear));
    if (TrashCan* can = _trashcan.Get()) can->Appear();
    co_await Engine::Wait(InitializationDelay);
    InvokeMethodOnCharacters(&Animation::GameCharacter::TriggerSadAnimation);
    co_await Engine::Wait(InitializationDelay);
    // Undoes the block each piece put on itself in Trash::Awake.
    for (const Engine::Ref<Trash>& piece : _trash)
        if (Trash* t = piece.Get()) t->SetDragEnabled(true);
    _ready = true;
    Commons::Help::MovingHelp* help = _help.Get();
    TrashCan* can = _trashcan.Get();
    if (help && can) {
        // The bin does not change for the rest of the game, so the hint's end is set once; its
        // start is chosen again after each binned piece.
        help->UpdateEndPosition(can->GetTransform().Position(), false);
        UpdateHelpStartPosition();
    }
}

void ThrowOutTheTrashController::Next(Trash& trash) {
    const size_t before = _trash.size();
    // Refs whose piece no longer exists go too, or they would keep the list from ever becoming
    // empty. The piece calls this before destroying itself, so its own Ref can still be matched.
    std::erase_if(_trash, [&](const Engine::Ref<Trash>& r) { return !r.Get() || r.Get() == &trash; });
    // A piece that was not in the list (counted already) changes nothing.
    if (_trash.size() == before) return;
    if (_trash.empty()) {
        if (!_ending) {
            _ending = true;
            StartRoutine(EndGameRoutine());
        }
    } else {
        UpdateHelpStartPosition();
    }
}

// Picks any remaining piece at random, so the hint may start from the same one again.
void ThrowOutTheTrashController::UpdateHelpStartPosition() {
    Commons::Help::MovingHelp* help = _help.Get();
    if (!help || _trash.empty()) return;
    const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_trash.size())));
    if (Trash* t = _trash[index].Get()) help->UpdateStartPosition(t->GetTransform().Position(), true);
}

void ThrowOutTheTrashController::InvokeMethodOnCharacters(void (Animation::GameCharacter::*method)()) {
    for (const Engine::Ref<Animation::GameCharacter>& c : _characters)
        if (Animation::GameCharacter* character = c.Get()) (character->*method)();
}

// The wall and bin get one second to leave before the characters cheer; the game ends 2.5 s after
// that, 3.5 s after the last piece.
Engine::Routine ThrowOutTheTrashController::EndGameRoutine() {
    if (Engine::Animator* wall = _greenWall.Get())
        wall->SetTrigger(std::string(Utils::Animations::Disappear));
    if (TrashCan* can = _trashcan.Get()) can->Disappear();
    co_await Engine::Wait(EndGameAnimation);
    if (Audio::AudiosController* audio = Audio::AudiosController::Instance())
        audio->PlayAudio(Audio::AudioIdentifier::GettingBigger, false);
    for (const Engine::Ref<Animation::GameCharacter>& c : _characters)
        if (Animation::GameCharacter* character = c.Get()) {
            character->TriggerHappyAnimation();
            character->EndGame();
        }
    co_await Engine::Wait(EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::Green::ThrowOutTheTrash

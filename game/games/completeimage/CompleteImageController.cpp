/*
 * Runs the game from a working list of pieces not yet shown. Start() fills the list from the
 * scene's parts and, after a short wait, makes the first call to Next(). Each later call shows one
 * more piece, until a call finds the list empty and starts the end sequence, which a flag limits
 * to a single run.
 */
#include "game/games/completeimage/CompleteImageController.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/Frame.h"
#include "game/games/commons/Help.h"
#include "game/games/commons/MovingHelp.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::CompleteImage {

void CompleteImageController::VisitFields(Engine::FieldVisitor& v) {
    Commons::GameController::VisitFields(v);
    v.Field("_imageParts", _imageParts);
    v.Field("_help", _help);
    v.State("Frame", Frame);
    v.State("_imagePartsLeft", _imagePartsLeft);
    v.State("CurrentPiece", _current);
    v.State("Ending", _ending);
}

void CompleteImageController::Start() {
    GetGameInformations();
    Frame = Utils::ObjectsHelper::GetObject<Commons::Frames::Frame>(Utils::Tags::Frame);
    // A scene without its reference still gets the hint the scene has.
    if (!_help) _help = Utils::ObjectsHelper::GetHelp<Commons::Help::MovingHelp>();
    // The scene's own list stays untouched; empty entries are dropped here, so they never count as
    // pieces to show.
    _imagePartsLeft.clear();
    for (const Engine::Ref<Engine::GameObject>& part : _imageParts)
        if (part) _imagePartsLeft.push_back(part);
    StartRoutine(Initialization());
}

Engine::Routine CompleteImageController::Initialization() {
    co_await Engine::Wait(InitializationWaiting);
    Next();
}

void CompleteImageController::Next() {
    // A late drop after the last piece must not start the end twice.
    if (_ending) return;
    // Parts destroyed meanwhile read as none: they are skipped, never shown as nothing.
    std::erase_if(_imagePartsLeft, [](const Engine::Ref<Engine::GameObject>& p) { return !p; });
    if (_imagePartsLeft.empty()) {
        // Set before the routine starts, because EndGameRoutine() waits and further calls to
        // Next() can arrive meanwhile.
        _ending = true;
        _current.Reset();
        StartRoutine(EndGameRoutine());
        return;
    }
    // The upper bound has to be exclusive: with three pieces left, Range(0, 3) must give 0, 1 or
    // 2.
    const auto index =
        static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_imagePartsLeft.size())));
    Engine::GameObject* piece = _imagePartsLeft[index].Get();
    piece->SetActive(true);
    _current = piece;
    if (Commons::Help::MovingHelp* help = _help.Get()) {
        // The longer limit applies just while the positions are updated, then the default returns,
        // so these three calls must keep their order.
        help->SetMaxTimer(Commons::Help::Help::WaitAnimationTimer + Commons::Help::Help::DefaultMaxTimer);
        help->UpdateStartAndEndPositions(*piece, true);
        help->SetMaxTimer(Commons::Help::Help::DefaultMaxTimer);
    }
    // The index dates from the draw above, so nothing in between may change the list.
    _imagePartsLeft.erase(_imagePartsLeft.begin() + static_cast<std::ptrdiff_t>(index));
}

Engine::Routine CompleteImageController::EndGameRoutine() {
    // Without a frame the wait and EndGame() still follow.
    if (Commons::Frames::Frame* frame = Frame.Get()) frame->Disappear();
    co_await Engine::Wait(Utils::GamesHelper::EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::CompleteImage

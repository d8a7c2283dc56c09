/*
 * Runs one round of the game: after a short wait it copies a random pack into the scene and keeps
 * references to the decorations in that copy. Each decoration reports its hanging through Next(),
 * which looks at all of them again instead of counting reports, because a decoration can be taken
 * off and hung anew. The end has two stages: dragging stops and the frame leaves at once, while
 * EndGame() and the photo button follow from a routine.
 */
#include "game/games/decorate/DecorateController.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/VerticalFrame.h"
#include "game/games/decorate/Decoration.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/TakePictureButton.h"

namespace Quillfin::Games::Decorate {

void DecorateController::VisitFields(Engine::FieldVisitor& v) {
    GameController::VisitFields(v);
    v.Field("_decorationsPacks", _decorationsPacks);
    v.Field("_frame", _frame);
    v.Field("_takePictureButton", _takePictureButton);
    v.State("_decorations", _decorations);
    v.State("Pack", _pack);
    v.State("GameEnded", _gameEnded);
    v.State("AppearAnimationDuration", AppearAnimationDuration);
    v.State("EndGameWaiting", EndGameWaiting);
}

void DecorateController::Start() {
    GetGameInformations();
    StartRoutine(CreatePackRoutine());
}

Engine::Routine DecorateController::CreatePackRoutine() {
    co_await Engine::Wait(AppearAnimationDuration);
    std::vector<Engine::GameObject*> packs;
    // Empty references are dropped here, so the random choice below is made among real objects and
    // its result can be dereferenced.
    for (const auto& p : _decorationsPacks)
        if (Engine::GameObject* o = p.Get()) packs.push_back(o);
    if (packs.empty()) co_return;
    Engine::GameObject& copy = Engine::Instantiate(*Utils::ObjectsHelper::ChooseRandomObject(packs));
    copy.SetActive(true);
    _pack = &copy;
    _decorations.clear();
    for (Decoration* d : copy.GetComponentsInChildren<Decoration>(true))
        _decorations.emplace_back(d);
}

void DecorateController::Next() {
    // Once: a decoration hung again behind the congratulations must not end the game a second time.
    if (_gameEnded) return;
    for (const auto& ref : _decorations) {
        const Decoration* d = ref.Get();
        // One still held counts as not hung: else the game would end under a finger, and that decoration,
        // hung later, would end it again.
        if (!d || !d->Hung() || d->Held()) return;
    }
    _gameEnded = true;
    // Locked before the wait starts, so that no decoration can be pulled off the tree once the win
    // is settled.
    for (const auto& ref : _decorations)
        if (Decoration* d = ref.Get()) {
            d->SetEnabled(false);
            d->SetDragEnabled(false);
        }
    if (Commons::Frames::VerticalFrame* frame = _frame.Get()) frame->Disappear();
    StartRoutine(EndGameRoutine());
}

Engine::Routine DecorateController::EndGameRoutine() {
    co_await Engine::Wait(EndGameWaiting);
    // EndGame() comes before the button wakes, so a photo cannot be started from it while the
    // round is still open.
    EndGame();
    if (UI::TakePicture::TakePictureButton* button = _takePictureButton.Get()) button->Enable(true);
}

}  // namespace Quillfin::Games::Decorate

/*
 * Runs a picture that is drawn part by part. At the start a template is chosen for the parts into
 * a list of steps; then one cycle repeats: the main animation is triggered, its notification
 * starts the routine that moves the step index on, and the routine copies that step's template
 * into the scene and hands its drawing to the touch player. Once the index passes the last step,
 * the routine plays the ending, wins the round and frees the camera button.
 */
#include "game/games/drawpoints/DrawSomethingController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/GameCharacter.h"
#include "game/games/drawpoints/DrawPointsPlayer.h"
#include "game/shell/Animations.h"
#include "game/shell/UIController.h"

namespace Quillfin::Games::DrawPoints {

void DrawSomethingPart::VisitFields(Engine::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("templates", templates);
    v.Field("ChosenIndex", ChosenIndex);
    v.Field("SameIndexAs", SameIndexAs);
}

void DrawSomethingController::VisitFields(Engine::FieldVisitor& v) {
    GameController::VisitFields(v);
    v.Field("_mainAnimator", _mainAnimator);
    v.Field("_waitBeforeEndingAnimation", _waitBeforeEndingAnimation);
    v.Field("_resultParent", _resultParent);
    v.Field("_parts", _parts);
    v.Field("_takePictureButton", _takePictureButton);
    // From here on come values the code fills while the picture is played, not settings of the
    // scene.
    v.State("_steps", _steps);
    v.State("_drawPointsControllers", _drawPointsControllers);
    v.State("_stepIndex", _stepIndex);
    v.State("_ended", _ended);
}

void DrawSomethingController::Start() {
    // The steps must be there before Next: without a main animator it notifies at once, and an
    // empty list would lead straight to the ending.
    InitializeStepList(_parts, _steps);
    GameController::Start();
    // A picture game opens behind the curtain, which waits for the scene to say it is ready.
    if (UI::UIController* ui = UI::UIController::Instance()) ui->SceneLoaded();
    Next();
}

// Goes through the parts in order, so that a choice is made before a later part repeats it. A part
// without templates adds no step, so step and part numbers can differ. If part 0 draws variant 1
// and part 1 has SameIndexAs 0, part 1 takes its own templates[1].
void DrawSomethingController::InitializeStepList(std::vector<DrawSomethingPart>& parts,
                                                 std::vector<Engine::Ref<Engine::GameObject>>& steps) {
    for (size_t i = 0; i < parts.size(); ++i) {
        DrawSomethingPart& part = parts[i];
        const int n = static_cast<int>(part.templates.size());
        if (part.SameIndexAs < 0) {
            if (n == 0) continue;
            part.ChosenIndex = Engine::Random::Range(0, n);
            steps.push_back(part.templates[static_cast<size_t>(part.ChosenIndex)]);
            continue;
        }
        // Only an earlier part has made its choice; a later one or itself would repeat nothing.
        if (static_cast<size_t>(part.SameIndexAs) >= i) continue;
        // An earlier part without templates keeps the index it came with, -1 by default, which the
        // test below turns away.
        const int chosen = parts[static_cast<size_t>(part.SameIndexAs)].ChosenIndex;
        // Out of range: no drawing, rather than an empty step that would end the picture early.
        if (chosen < 0 || chosen >= n) continue;
        // Written back so that a later part can in turn repeat this one.
        part.ChosenIndex = chosen;
        steps.push_back(part.templates[static_cast<size_t>(chosen)]);
    }
}

void DrawSomethingController::Next() {
    if (Engine::Animator* animator = _mainAnimator.Get())
        animator->SetTrigger(std::string(Utils::Animations::Next));
    else
        // Without the main animation nothing would ever notify: the picture would stop at the first part.
        Notify(0);
}

// One run for each notification. The index starts at -1, so the first run opens step 0; with six
// steps the seventh run makes it 6 and plays the ending.
Engine::Routine DrawSomethingController::NotifyRoutine(float time) {
    for (const Engine::Ref<DrawPointsController>& drawing : _drawPointsControllers)
        if (DrawPointsController* d = drawing.Get()) d->MoveResult();
    if (_ended) co_return;
    ++_stepIndex;
    if (_stepIndex < static_cast<int>(_steps.size())) {
        // The reference is resolved after the wait, so a template gone in the meantime opens
        // nothing.
        const Engine::Ref<Engine::GameObject> original = _steps[static_cast<size_t>(_stepIndex)];
        co_await Engine::Wait(time);
        if (const Engine::GameObject* o = original.Get()) InstantiatePart(*o);
        co_return;
    }
    // Set before the waits, so that a notification arriving during the ending cannot start a
    // second one.
    _ended = true;
    co_await Engine::Wait(_waitBeforeEndingAnimation);
    if (Engine::GameObject* parent = _resultParent.Get())
        if (auto* character = parent->GetComponent<Animation::GameCharacter>()) {
            character->EndGame();
            character->TriggerHappyAnimation(true);
        }
    // Both waits together last as long as the longer of the two times: with 3 before the animation
    // and a time of 5, another 2 follow; with a time of 2, none.
    co_await Engine::Wait(std::max(0.0f, time - _waitBeforeEndingAnimation));
    EndGame();
    if (UI::TakePicture::TakePictureButton* button = _takePictureButton.Get()) button->Enable(true);
}

void DrawSomethingController::InstantiatePart(const Engine::GameObject& original) {
    Engine::GameObject& copy =
        Engine::Instantiate(original, original.GetTransform().Position(), original.GetTransform().Rotation());
    copy.SetActive(true);
    DrawPointsController* drawing = copy.GetComponentInChildren<DrawPointsController>();
    if (!drawing) return;
    _drawPointsControllers.emplace_back(drawing);
    Engine::GameObject* result = drawing->GetResult();
    // The result goes under the same object that carries the character, so it belongs to the
    // picture that comes alive at the end.
    if (result && _resultParent) result->GetTransform().SetParent(&_resultParent->GetTransform(), true);
    if (auto* player = DrawPointsPlayer::Instance()) player->UpdateMainObject(drawing);
}

}  // namespace Quillfin::Games::DrawPoints

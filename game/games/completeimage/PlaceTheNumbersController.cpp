/*
 * Deals out the digits one at a time until none is left, then ends the game. Start() fills a
 * working list and shows the first digit; from then on each Next() draws another through
 * ShowNumber(). When that returns false, the ending flag is set and the closing routine starts.
 */
#include "game/games/completeimage/PlaceTheNumbersController.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/Frame.h"
#include "game/games/commons/Help.h"
#include "game/games/commons/MovingHelp.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/ObjectsHelper.h"
#include "game/shell/Tags.h"

namespace Quillfin::Games::Numbers::PlaceTheNumbers {

void PlaceTheNumbersController::VisitFields(Engine::FieldVisitor& v) {
    Commons::GameController::VisitFields(v);
    v.Field("_numbersTemplates", _numbersTemplates);
    v.Field("_parent", _parent);
    v.State("_help", _help);
    v.State("_frame", _frame);
    v.State("_numbersTemplatesLeft", _numbersTemplatesLeft);
    v.State("CurrentNumber", _current);
    v.State("Ending", _ending);
}

void PlaceTheNumbersController::Start() {
    GetGameInformations();
    _frame = Utils::ObjectsHelper::GetObject<Commons::Frames::Frame>(Utils::Tags::Frame);
    _help = Utils::ObjectsHelper::GetHelp<Commons::Help::MovingHelp>();
    // Draws remove entries from this copy, so the configured template list stays whole.
    _numbersTemplatesLeft = _numbersTemplates;
    // Comes last because it uses both the help and the list set above.
    ShowNumber();
}

bool PlaceTheNumbersController::ShowNumber() {
    while (!_numbersTemplatesLeft.empty()) {
        // The upper bound must be exclusive: with 10 templates left the index runs from 0 to 9.
        const auto index =
            static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_numbersTemplatesLeft.size())));
        const Engine::GameObject* original = _numbersTemplatesLeft[index].Get();
        // Removed before the null test, so every pass shortens the list and the loop must finish;
        // with eight empty entries and one digit, it shows that digit by the ninth draw at the
        // latest.
        _numbersTemplatesLeft.erase(_numbersTemplatesLeft.begin() + static_cast<std::ptrdiff_t>(index));
        // An empty entry would leave the child with nothing to drag and no Next() to come: draw again.
        if (!original) continue;
        Engine::GameObject& copy = Engine::Instantiate(*original, _parent.Get());
        copy.GetTransform().SetLocalPosition(original->GetTransform().LocalPosition());
        copy.SetActive(true);
        _current = &copy;
        if (Commons::Help::MovingHelp* help = _help.Get()) {
            // The longer limit holds only while the new positions are handed over. The default
            // returns right after, so the extra wait is for a newly shown digit and not for later
            // hints.
            help->SetMaxTimer(Commons::Help::Help::WaitAnimationTimer + Commons::Help::Help::DefaultMaxTimer);
            help->UpdateStartAndEndPositions(copy, true);
            help->SetMaxTimer(Commons::Help::Help::DefaultMaxTimer);
        }
        return true;
    }
    return false;
}

void PlaceTheNumbersController::Next() {
    // Once the ending has begun, further calls stop here and cannot start a second closing
    // routine.
    if (_ending) return;
    if (ShowNumber()) return;
    _ending = true;
    _current.Reset();
    StartRoutine(EndGameRoutine());
}

Engine::Routine PlaceTheNumbersController::EndGameRoutine() {
    if (Commons::Frames::Frame* frame = _frame.Get()) frame->Disappear();
    co_await Engine::Wait(Utils::GamesHelper::EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::Numbers::PlaceTheNumbers

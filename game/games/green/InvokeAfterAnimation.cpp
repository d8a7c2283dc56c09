/*
 * Turns the end of an animator state into a call on the game controller: entering the state starts
 * a routine that waits for the state's length, then Invoke picks the operation by name.
 */
#include "game/games/green/InvokeAfterAnimation.h"

#include <cstdio>

#include "engine/scene/Fields.h"
#include "game/games/green/CleanTheOilController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Green::CleanTheOil {

void InvokeAfterAnimation::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_methodToInvoke", _methodToInvoke);
}

void InvokeAfterAnimation::OnStateEnter(Engine::Animator&, float length) {
    StartRoutine(InvokeRoutine(length));
}

Engine::Routine InvokeAfterAnimation::InvokeRoutine(float delay) {
    co_await Engine::Wait(delay);
    Invoke();
}

void InvokeAfterAnimation::Invoke() {
    // Looked up at the moment of the call, not kept from the start. Without such a controller
    // nothing happens, not even the message below.
    auto* game = Utils::ObjectsHelper::GetGameController<CleanTheOilController>();
    if (!game) return;
    if (_methodToInvoke == "SpillOil") {
        game->SpillOil();
    } else if (_methodToInvoke == "OilDown") {
        game->OilDown();
    } else {
        std::fprintf(stderr, "InvokeAfterAnimation: no operation \"%s\" on the game controller\n",
                     _methodToInvoke.c_str());
    }
}

}  // namespace Quillfin::Games::Green::CleanTheOil

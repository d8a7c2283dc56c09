/*
 * Judges a touch on a blank area by looking for the object's own tag among the controller's
 * current tags. A match locks the area, tints it and moves the game on with Next(); a miss plays
 * the wrong-answer animation if there is one. Either way the controller then refreshes its help.
 * The controller is looked up in Start, and without it a touch on an open area counts as wrong.
 */
#include "game/games/coloring/PartToColor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudiosController.h"
#include "game/games/coloring/ColorTheSameWayController.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Coloring::ColorTheSameWay {

void PartToColor::VisitFields(Engine::FieldVisitor& v) {
    // The base class visits the sprite list, which SetColor needs to have anything to tint.
    SpritesToColor::VisitFields(v);
    v.Field("_wrongAnswer", _wrongAnswer);
    v.Field("_possibleColors", _possibleColors);
    v.Field("_audioOnColor", _audioOnColor);
    v.State("CanColor", CanColor);
    v.State("_animator", _animator);
    v.State("_gameController", _gameController);
}

void PartToColor::Start() {
    _animator = GetComponent<Engine::Animator>();
    _gameController = Utils::ObjectsHelper::GetGameController<ColorTheSameWayController>();
}

Engine::Color PartToColor::ChooseRandomColor() const {
    return Utils::ObjectsHelper::ChooseRandomObject(_possibleColors);
}

void PartToColor::PlayAnimation(const std::string& trigger) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

void PartToColor::OnTouch() {
    if (!CanColor) return;
    ColorTheSameWayController* controller = _gameController.Get();
    const std::string& tag = GetGameObject().Tag();
    const std::vector<std::string>* tags = controller ? controller->CurrentTags() : nullptr;
    if (tags && std::find(tags->begin(), tags->end(), tag) != tags->end()) {
        // Cleared before Next(), so the area already reads as coloured while the controller moves
        // on.
        CanColor = false;
        SetColor(controller->CurrentColor);
        Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::GoodAnswer);
        Audio::AudiosController* audio = Audio::AudiosController::Instance();
        if (audio && _audioOnColor != Audio::AudioIdentifier::None) audio->PlayAudio(_audioOnColor, true);
        controller->Next();
    } else if (Animation::WrongAnswer* wrong = _wrongAnswer.Get()) {
        wrong->Play();
    }
    if (controller) controller->UpdateHelp();
}

}  // namespace Quillfin::Games::Coloring::ColorTheSameWay

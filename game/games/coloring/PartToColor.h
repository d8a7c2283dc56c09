#pragma once
// A blank area beside the model: the child colours it by touching it with the swatch its model shows.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/coloring/SpritesToColor.h"
#include "game/games/commons/WrongAnswer.h"

namespace Quillfin::Games::Coloring::ColorTheSameWay {

class ColorTheSameWayController;

/// Carries the tag its model area carries too. A right touch takes the current colour and says its voice
/// (a digit, a letter); a wrong one shakes.
class PartToColor : public SpritesToColor {
public:
    /// False until the opening wait ends, and again once coloured.
    bool CanColor = false;

    /// One of `_possibleColors`, drawn uniformly (all-zero when the list is empty).
    Engine::Color ChooseRandomColor() const;
    /// Fires `trigger` on the animator when there is one.
    void PlayAnimation(const std::string& trigger);
    const std::vector<Engine::Color>& PossibleColors() const { return _possibleColors; }
    Audio::AudioIdentifier AudioOnColor() const { return _audioOnColor; }

    void OnPointerDown(const Engine::PointerEventData&) override { OnTouch(); }
    void OnTouch();
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Ref<Animation::WrongAnswer> _wrongAnswer;
    std::vector<Engine::Color> _possibleColors;
    Audio::AudioIdentifier _audioOnColor = Audio::AudioIdentifier::None;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<ColorTheSameWayController> _gameController;
};

}  // namespace Quillfin::Games::Coloring::ColorTheSameWay

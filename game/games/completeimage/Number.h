#pragma once
// A chunky digit of "PlaceTheNumbers": dropped on its box it snaps in, cheers, sparkles and says its name.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/commons/GrabItem.h"

namespace Quillfin::Games::Numbers::PlaceTheNumbers {

class Number : public Commons::Gameplay::DragAndDrop::GrabItem {
public:
    Audio::AudioIdentifier OnGoalAudio() const { return _onGoalAudio; }
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnGoalAction() override;

private:
    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<Engine::Animator> _animator;
    Audio::AudioIdentifier _onGoalAudio = Audio::AudioIdentifier::None;
};

}  // namespace Quillfin::Games::Numbers::PlaceTheNumbers

#pragma once
// A round piece of a picture: dropped on the hole of its tag, hole cover and piece vanish in a sparkle and
// the picture underneath shows.
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/games/commons/GrabItem.h"

namespace Quillfin::Games::CompleteImage {
class CompleteImageController;
}

namespace Quillfin::Games::Puzzles::FillTheHoles {

class ImageCircle : public Commons::Gameplay::DragAndDrop::GrabItem {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnGoalAction() override;

private:
    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<CompleteImage::CompleteImageController> _gameController;
};

}  // namespace Quillfin::Games::Puzzles::FillTheHoles

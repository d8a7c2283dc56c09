#pragma once
// A missing part of a picture: dragged onto the gap of its tag it snaps in, plays its move and the next
// part comes.
#include "engine/core/Ref.h"
#include "game/games/commons/GrabItem.h"

namespace Quillfin::Animation {
class MoveAnimation;
}

namespace Quillfin::Games::CompleteImage {

class CompleteImageController;

/// Once placed it stays in the picture, no longer a piece a finger can take.
class ImagePart : public Commons::Gameplay::DragAndDrop::GrabItem {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnGoalAction() override;

private:
    Engine::Ref<CompleteImageController> _gameController;
    Engine::Ref<Animation::MoveAnimation> _moveAnimation;
};

}  // namespace Quillfin::Games::CompleteImage

#pragma once
// Decorating the tree: one pack of decorations drawn at random; when every one hangs on the tree the frame
// leaves, the game ends and the camera button wakes so the child can keep a photo of the tree.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/GameController.h"

namespace Quillfin::Games::Commons::Frames {
class VerticalFrame;
}
namespace Quillfin::UI::TakePicture {
class TakePictureButton;
}

namespace Quillfin::Games::Decorate {

class Decoration;

/// The end runs once, at the first Next() that finds every decoration hung and none held by a finger.
class DecorateController : public Commons::GameController {
public:
    /// Seconds before the pack's decorations are created (the frame's entry).
    static constexpr float AppearAnimationDuration = 1.0f;
    /// Seconds between the frame's exit and EndGame().
    static constexpr float EndGameWaiting = 3.5f;

    /// A decoration was hung: the end when all hang.
    void Next() override;

    const std::vector<Engine::Ref<Decoration>>& Decorations() const { return _decorations; }
    /// The copy of the pack in play, or null before it is made.
    Engine::GameObject* Pack() const { return _pack.Get(); }
    bool GameEnded() const { return _gameEnded; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Routine CreatePackRoutine();
    Engine::Routine EndGameRoutine();

    std::vector<Engine::Ref<Engine::GameObject>> _decorationsPacks;
    Engine::Ref<Commons::Frames::VerticalFrame> _frame;
    Engine::Ref<UI::TakePicture::TakePictureButton> _takePictureButton;
    std::vector<Engine::Ref<Decoration>> _decorations;
    Engine::Ref<Engine::GameObject> _pack;
    bool _gameEnded = false;
};

}  // namespace Quillfin::Games::Decorate

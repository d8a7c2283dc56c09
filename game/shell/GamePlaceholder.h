#pragma once
// The friendly screen a game id opens until that game is built: its name, its picture, the axolotl.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillfin::UI {

/// On the placeholder scene's object tagged "GameController". Shows the game of the active scene and its
/// stored successes; a tap on the axolotl makes it cheer and stores nothing. Says the scene is ready when
/// it starts, as a game scene's music controller does.
class GamePlaceholder : public Engine::Component {
public:
    /// The axolotl's cheer.
    void Celebrate();

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void ShowSuccesses();

    Engine::Ref<Engine::UIText> _title;
    Engine::Ref<Engine::UIImage> _picture;
    Engine::Ref<Engine::UIText> _successes;
    Engine::Ref<Engine::Animator> _axolotl;
};

}  // namespace Quillfin::UI

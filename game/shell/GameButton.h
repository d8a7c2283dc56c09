#pragma once
// A game's button in a menu screen: starts the game and clears its "new" mark.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quillfin::UI {

/// `_gameName` is the game id; `_new` the badge (may be empty), shown while the game carries its mark.
class GameButton : public Engine::Component {
public:
    /// Clears a shown mark (stored at once), then loads the game.
    void OnClick();

    const std::string& GameName() const { return _gameName; }
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    std::string _gameName;
    Engine::Ref<Engine::GameObject> _new;
};

}  // namespace Quillfin::UI

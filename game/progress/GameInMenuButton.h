#pragma once
// A game's button in a menu screen: the shell of the level reached, the "new" badge, and the game's start.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIImage.h"

namespace Quillfin::UI {

/// `_gameName` is the game id; `_achievementSprite` (may be empty) shows the level's shell; `_new` (may be
/// empty) is the badge shown while the game carries its mark. Both are computed when the menu starts.
class GameInMenuButton : public Engine::Component {
public:
    /// Clears a shown mark (stored at once), then loads the game.
    void OnClick();
    /// Shows the shell of the game's level; a count with no level entry keeps the scene's picture.
    void UpdateAchievement();

    const std::string& GameName() const { return _gameName; }
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    /// Shows the badge exactly while the game carries its mark.
    void UpdateNewStatus();

private:
    void NewGameChecked();

    std::string _gameName;
    Engine::Ref<Engine::UIImage> _achievementSprite;
    Engine::Ref<Engine::GameObject> _new;
};

}  // namespace Quillfin::UI

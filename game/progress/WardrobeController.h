#pragma once
// The wardrobe screen: two rows of outfit toggles that dress the axolotl; each choice is stored at once.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/progress/WardrobeAxolotl.h"

namespace Quillfin::Games::Wardrobe {

/// On the scene's game-controller object. Each toggle object under a row bears its outfit's name.
class WardrobeController : public Engine::Component {
public:
    /// The child chose clothes: a piece worn alone on either side takes the hat off first.
    void OnClickOnClothes(std::string_view name);
    /// The child chose a hat: a piece worn alone on either side takes the clothes off first.
    void OnClickOnHat(std::string_view name);

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SelectToggle(std::vector<Engine::Ref<Engine::Toggle>>& toggles, std::string_view currentOutfit);
    // Dresses the axolotl in `name` of that kind, taking the other kind off first when a piece is worn alone.
    void Wear(WardrobeOutfitType type, std::string_view name);
    // Takes the piece of that kind off, and selects the kind's "none" toggle without a sound.
    void TakeOff(WardrobeOutfitType type);
    void PlaySound();

    Engine::Ref<WardrobeAxolotl> _axolotl;
    Engine::Ref<Engine::GameObject> _clothesToggleGroup;
    Engine::Ref<Engine::GameObject> _hatToggleGroup;
    std::vector<Engine::Ref<Engine::Toggle>> _clothesToggles;
    std::vector<Engine::Ref<Engine::Toggle>> _hatsToggles;
    // Clear while code switches toggles, so that only the child's own choices make a sound.
    bool _enableSoundEffect = false;
};

}  // namespace Quillfin::Games::Wardrobe

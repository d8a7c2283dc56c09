#pragma once
// One outfit toggle of the wardrobe screen: its lock, its new badge, and the choice it makes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/progress/WardrobeOutfit.h"

class ChallengePopUp;

namespace Quillfin::Games::Wardrobe {

class WardrobeController;

/// On each outfit toggle; `Name` is the outfit's name. Switching the toggle on dresses the axolotl with
/// this outfit only; the challenge lock (a touchable object over a locked toggle) opens the pop-up.
class WardrobeOutfitButton : public Engine::Component {
public:
    /// Clothes or hat, by the concrete kind.
    virtual WardrobeOutfitType OutfitType() const = 0;

    /// Position in the configured row, set by the row's WardrobeOutfitList.
    int order = 0;
    std::string Name;

    /// The outfit in the wardrobe data; null when there is none.
    const WardrobeOutfit* GetOutfit() const { return _outfit; }
    /// Lock then badge, from the wardrobe data.
    void UpdateStatus();
    /// The lock is shown exactly for a challenge outfit still locked; only an unlocked toggle is selectable.
    void UpdateLocked();
    /// The child selected the toggle: clears the badge and dresses the axolotl.
    void OnClick();
    /// The child touched the lock: clears the badge and opens the challenge pop-up.
    void OnClickOnChallengeLock();

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void GetOutfitFromDataController();
    void UpdateNewStatus();
    void NewOutfitChecked();

    Engine::Ref<Engine::GameObject> _new;
    Engine::Ref<Engine::GameObject> _challengeLock;
    Engine::Ref<WardrobeController> _gameController;
    // Owned by the wardrobe data controller, which outlives every wardrobe screen.
    WardrobeOutfit* _outfit = nullptr;
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<ChallengePopUp> _challengePopUp;
};

/// A clothes toggle.
class WardrobeClothesButton : public WardrobeOutfitButton {
public:
    WardrobeOutfitType OutfitType() const override { return WardrobeOutfitType::Clothes; }
};

/// A hat toggle.
class WardrobeHatButton : public WardrobeOutfitButton {
public:
    WardrobeOutfitType OutfitType() const override { return WardrobeOutfitType::Hat; }
};

}  // namespace Quillfin::Games::Wardrobe

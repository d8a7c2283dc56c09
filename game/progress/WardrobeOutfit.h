#pragma once
// One outfit of the wardrobe as configured in the loading scene.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "game/progress/WardrobeOutfitType.h"

namespace Quillfin::Games::Wardrobe {

/// A plain record of a wardrobe group; its name is unique in the group.
struct WardrobeOutfit {
    std::string Name;
    /// The piece copied onto the axolotl when worn; empty for "None".
    Engine::Ref<Engine::GameObject> Template;
    WardrobeOutfitLockType LockType = WardrobeOutfitLockType::Unlocked;
    /// Locked now; configured true for challenge outfits, cleared by an unlock; never stored.
    bool Locked = false;
    /// Cannot be worn together with a piece of the other kind.
    bool ToWearAlone = false;
    /// The new mark the child has not looked at yet.
    bool New = false;

    void VisitFields(Engine::FieldVisitor& v) {
        v.Field("Name", Name);
        v.Field("Template", Template);
        v.Field("LockType", LockType);
        v.Field("Locked", Locked);
        v.Field("ToWearAlone", ToWearAlone);
        v.Field("New", New);
    }
};

}  // namespace Quillfin::Games::Wardrobe

#pragma once
// One group of the wardrobe (all clothes, or all hats) as configured in the loading scene.
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "game/progress/WardrobeOutfit.h"

namespace Quillfin::Games::Wardrobe {

/// A plain record: the group's outfits in display and search order and the one worn now.
struct WardrobeOutfits {
    /// Suffix of the group's preference key ("wardrobe-" + Id).
    std::string Id;
    WardrobeOutfitType Type = WardrobeOutfitType::Clothes;
    /// Worn when nothing is stored.
    std::string Default;
    /// Worn now.
    std::string Current;
    std::vector<WardrobeOutfit> Outfits;

    void VisitFields(Engine::FieldVisitor& v) {
        v.Field("Id", Id);
        v.Field("Type", Type);
        v.Field("Default", Default);
        v.Field("Current", Current);
        v.Field("Outfits", Outfits);
    }
};

}  // namespace Quillfin::Games::Wardrobe

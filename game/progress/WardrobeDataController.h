#pragma once
// The long-lived keeper of the outfit catalogue: what is worn, what is locked, what is new.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/progress/WardrobeOutfits.h"

namespace Quillfin::Games::Wardrobe {

/// Singleton of the loading scene; persists across scene loads (a second copy removes itself). The
/// groups are scene data (one per type; lookups use the first group of a type). Worn outfits and new
/// marks live in the preference store; locks are rebuilt at every start from the challenges.
class WardrobeDataController : public Engine::Component {
public:
    /// The empty outfit of every group.
    static constexpr std::string_view NoOutfit = "None";
    /// Prefix of every wardrobe key.
    static constexpr std::string_view WardrobePrefs = "wardrobe";

    ~WardrobeDataController() override;

    /// The one controller, or null when none exists.
    static WardrobeDataController* Instance() { return _instance; }

    /// Restores each group's worn outfit (unknown or locked names ignored) and every stored new mark.
    void LoadWardrobePrefs();
    /// Stores every group's worn outfit and every new mark, then flushes once.
    void SaveWardrobePrefs();
    /// Stores one outfit's new mark and flushes.
    void SaveNewStatusInPrefs(const WardrobeOutfit& outfit, WardrobeOutfitType type);

    /// The outfit of that name in the first group of the type, or null.
    WardrobeOutfit* GetOutfitFromName(WardrobeOutfitType type, std::string_view name);
    const WardrobeOutfit* GetOutfitFromName(WardrobeOutfitType type, std::string_view name) const;
    /// The worn outfit of the type; empty when no group has the type.
    std::string GetCurrentOutfit(WardrobeOutfitType type) const;
    /// Wears that outfit (in memory only); an unknown or locked name changes nothing.
    void SetCurrentOutfit(WardrobeOutfitType type, std::string_view current);

    /// Unlocks and marks new the outfit of that name in every group holding it; `save` stores the marks.
    void UnlockOutfit(std::string_view name, bool save);
    /// Marks new (and stores) the outfit of that name in every group holding it; locks stay.
    void SetNewOutfit(std::string_view name);
    /// Clears (and stores) one outfit's new mark.
    void NewOutfitChecked(WardrobeOutfitType type, std::string_view name);

    bool NewOutfit(WardrobeOutfitType type, std::string_view name) const;
    /// True when any outfit of any group carries the new mark.
    bool NewOutfits() const;
    bool OutfitToWearAlone(WardrobeOutfitType type, std::string_view name) const;
    bool CurrentOutfitToWearAlone(WardrobeOutfitType type) const;

    /// The groups (tests, tools and the scene check read them).
    const std::vector<WardrobeOutfits>& Groups() const { return _outfits; }
    /// Replaces the configured groups (tests; the scene sets them otherwise).
    void Configure(std::vector<WardrobeOutfits> outfits) { _outfits = std::move(outfits); }

    /// "wardrobe-" + group id.
    static std::string GetPrefsId(std::string_view id);
    /// "wardrobe-" + outfit + "-" + "Clothes" or "Hat" + "-new".
    static std::string GetPrefsIdForNewStatus(std::string_view outfit, WardrobeOutfitType type);

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    WardrobeOutfits* GroupOf(WardrobeOutfitType type);
    const WardrobeOutfits* GroupOf(WardrobeOutfitType type) const;

    static WardrobeDataController* _instance;
    std::vector<WardrobeOutfits> _outfits;
    // A worn outfit changed since the last save (the quit hook stores it).
    bool _unsaved = false;
};

}  // namespace Quillfin::Games::Wardrobe

/*
 * Keeps the outfit groups in memory as the working state and copies the worn names and new marks
 * to and from the preference store. Name lookups go through GroupOf and GetOutfitFromName, so an
 * unknown name or a kind without a group ends in null and changes nothing. A worn outfit changes
 * in memory only and waits for a save or the quit hook, while changes to new marks can be written
 * at once. Unlocks must come before LoadWardrobePrefs, because a stored outfit that is still
 * locked is not put on.
 */
#include "game/progress/WardrobeDataController.h"

#include <map>

#include "engine/core/LongLived.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/data/StoredMark.h"

namespace Quillfin::Games::Wardrobe {

WardrobeDataController* WardrobeDataController::_instance = nullptr;

// A second copy is destroyed while the first still serves as the instance, so the pointer is
// cleared only by the object it points to.
WardrobeDataController::~WardrobeDataController() {
    if (_instance == this) _instance = nullptr;
}

void WardrobeDataController::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_outfits", _outfits);
    // What the axolotl wears now, by kind ("Clothes", "Hat"), for tests to read.
    v.State("Current", [this] {
        std::map<std::string, std::string> worn;
        // A kind without a group is left out of the map, which tells it apart from a group whose
        // worn name is empty.
        for (WardrobeOutfitType type : {WardrobeOutfitType::Clothes, WardrobeOutfitType::Hat})
            if (GroupOf(type)) worn[std::string(TypeName(type))] = GetCurrentOutfit(type);
        return worn;
    });
    v.State("NewOutfits", [this] { return NewOutfits(); });
}

void WardrobeDataController::Awake() {
    // A later copy stops here, before it touches any piece template.
    if (!Engine::KeepFirstCopy(_instance, *this)) return;
    // The piece templates wait under the loading scene, which goes at the first scene change; kept under
    // this controller (hidden), they live as long as it does.
    for (WardrobeOutfits& group : _outfits)
        for (WardrobeOutfit& outfit : group.Outfits)
            if (Engine::GameObject* piece = outfit.Template.Get();
                piece && piece->GetTransform().Parent() != &GetTransform()) {
                // A template already under this controller is skipped by the condition above, and
                // so is an outfit without a piece, such as "None".
                piece->SetActive(false);
                piece->GetTransform().SetParent(&GetTransform(), false);
            }
}

std::string WardrobeDataController::GetPrefsId(std::string_view id) {
    std::string key(WardrobePrefs);
    key += '-';
    key += id;
    return key;
}

// The kind is part of the key because one name can stand in both groups: "Elf" gives
// "wardrobe-Elf-Clothes-new" and "wardrobe-Elf-Hat-new", so looking at one piece leaves the
// other's mark alone.
std::string WardrobeDataController::GetPrefsIdForNewStatus(std::string_view outfit, WardrobeOutfitType type) {
    std::string key = GetPrefsId(outfit);
    key += '-';
    key += TypeName(type);
    key += "-new";
    return key;
}

WardrobeOutfits* WardrobeDataController::GroupOf(WardrobeOutfitType type) {
    for (WardrobeOutfits& group : _outfits)
        if (group.Type == type) return &group;
    return nullptr;
}

const WardrobeOutfits* WardrobeDataController::GroupOf(WardrobeOutfitType type) const {
    for (const WardrobeOutfits& group : _outfits)
        if (group.Type == type) return &group;
    return nullptr;
}

WardrobeOutfit* WardrobeDataController::GetOutfitFromName(WardrobeOutfitType type, std::string_view name) {
    WardrobeOutfits* group = GroupOf(type);
    if (!group) return nullptr;
    for (WardrobeOutfit& outfit : group->Outfits)
        if (outfit.Name == name) return &outfit;
    return nullptr;
}

const WardrobeOutfit* WardrobeDataController::GetOutfitFromName(WardrobeOutfitType type,
                                                                std::string_view name) const {
    // Casting const away is sound here because the other overload only searches and writes
    // nothing; the result becomes const again on return.
    return const_cast<WardrobeDataController*>(this)->GetOutfitFromName(type, name);
}

std::string WardrobeDataController::GetCurrentOutfit(WardrobeOutfitType type) const {
    const WardrobeOutfits* group = GroupOf(type);
    return group ? group->Current : std::string();
}

// Taking a piece off is also a change to a named outfit, "None", so an empty name is refused
// unless an outfit bears it. Choosing what is already worn returns early and leaves the unsaved
// flag as it was.
void WardrobeDataController::SetCurrentOutfit(WardrobeOutfitType type, std::string_view current) {
    WardrobeOutfits* group = GroupOf(type);
    const WardrobeOutfit* outfit = GetOutfitFromName(type, current);
    if (!group || !outfit || outfit->Locked || group->Current == current) return;
    group->Current = std::string(current);
    _unsaved = true;
}

// Stored marks are read over those in memory. An outfit unlocked earlier with save off is marked
// new until this runs; if no mark was ever stored for it, it ends up not new.
void WardrobeDataController::LoadWardrobePrefs() {
    Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    if (!store) return;
    for (WardrobeOutfits& group : _outfits) {
        // When the stored name is refused, the group keeps the Current it already had; Default is
        // used only when the key is absent.
        SetCurrentOutfit(group.Type, store->GetString(GetPrefsId(group.Id), group.Default));
        for (WardrobeOutfit& outfit : group.Outfits)
            Data::StoredMark::Read(*store, GetPrefsIdForNewStatus(outfit.Name, group.Type), outfit.New);
    }
    // SetCurrentOutfit raised the flag for names that came from the store itself, so it is lowered
    // again to spare a needless save on quitting.
    _unsaved = false;
}

void WardrobeDataController::SaveWardrobePrefs() {
    Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    if (!store) return;
    for (const WardrobeOutfits& group : _outfits) {
        store->SetString(GetPrefsId(group.Id), group.Current);
        for (const WardrobeOutfit& outfit : group.Outfits)
            Data::StoredMark::Write(*store, GetPrefsIdForNewStatus(outfit.Name, group.Type), outfit.New);
    }
    store->Flush();
    _unsaved = false;
}

void WardrobeDataController::OnApplicationQuit() {
    // The last moment the store is there: what is worn in memory reaches the disk whatever screen is open.
    if (_unsaved) SaveWardrobePrefs();
}

// Writes the mark alone and leaves the unsaved flag raised, since a changed worn outfit is still
// waiting for its own save.
void WardrobeDataController::SaveNewStatusInPrefs(const WardrobeOutfit& outfit, WardrobeOutfitType type) {
    Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    if (!store) return;
    Data::StoredMark::Write(*store, GetPrefsIdForNewStatus(outfit.Name, type), outfit.New);
    store->Flush();
}

// Every call marks the outfit new again, even one already unlocked, so a caller should unlock once
// per challenge met or a mark the child has cleared comes back. With save off nothing reaches the
// store.
void WardrobeDataController::UnlockOutfit(std::string_view name, bool save) {
    // A name held by both groups unlocks both pieces.
    for (WardrobeOutfits& group : _outfits) {
        WardrobeOutfit* outfit = GetOutfitFromName(group.Type, name);
        if (!outfit) continue;
        outfit->Locked = false;
        outfit->New = true;
        if (save) SaveNewStatusInPrefs(*outfit, group.Type);
    }
}

void WardrobeDataController::SetNewOutfit(std::string_view name) {
    for (WardrobeOutfits& group : _outfits) {
        WardrobeOutfit* outfit = GetOutfitFromName(group.Type, name);
        if (!outfit) continue;
        outfit->New = true;
        SaveNewStatusInPrefs(*outfit, group.Type);
    }
}

void WardrobeDataController::NewOutfitChecked(WardrobeOutfitType type, std::string_view name) {
    WardrobeOutfit* outfit = GetOutfitFromName(type, name);
    if (!outfit) return;
    outfit->New = false;
    SaveNewStatusInPrefs(*outfit, type);
}

bool WardrobeDataController::NewOutfit(WardrobeOutfitType type, std::string_view name) const {
    const WardrobeOutfit* outfit = GetOutfitFromName(type, name);
    return outfit && outfit->New;
}

bool WardrobeDataController::NewOutfits() const {
    for (const WardrobeOutfits& group : _outfits)
        for (const WardrobeOutfit& outfit : group.Outfits)
            if (outfit.New) return true;
    return false;
}

bool WardrobeDataController::OutfitToWearAlone(WardrobeOutfitType type, std::string_view name) const {
    const WardrobeOutfit* outfit = GetOutfitFromName(type, name);
    return outfit && outfit->ToWearAlone;
}

// With no group of the kind the current name is empty and the lookup finds nothing, so the answer
// is false.
bool WardrobeDataController::CurrentOutfitToWearAlone(WardrobeOutfitType type) const {
    return OutfitToWearAlone(type, GetCurrentOutfit(type));
}

}  // namespace Quillfin::Games::Wardrobe

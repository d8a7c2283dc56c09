/*
 * Asks the current platform services for their folders and writes the results into variables of
 * the UIText on the same object. Each lookup gives an empty string when there is no folder to
 * name, and OnEnable turns that into a placeholder. The folders are read only on enabling, so a
 * later sign-in shows at the next enable.
 */
#include "game/settings/StorageInfo.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/LocalGameServices.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/UIText.h"

namespace Quillfin::UI::Help {

std::string StorageInfo::ProfileFolder() {
    const Engine::PreferenceStore* store = Engine::PreferenceStore::Current();
    if (!store || store->File().empty()) return {};
    // A bare file name has no parent folder and also gives an empty string.
    return store->File().parent_path().string();
}

std::string StorageInfo::CloudFolder() {
    // Only the local stand-in of the game services has a folder; signed out means no cloud at all.
    auto* games = dynamic_cast<Engine::LocalGameServices*>(Engine::GameServices::Current());
    if (!games || !games->IsSignedIn()) return {};
    // Each parent_path() drops one component: /a/b/x would become /a.
    return games->SavedGamePath("x").parent_path().parent_path().string();
}

std::string StorageInfo::GalleryFolder() {
    const Engine::Gallery* gallery = Engine::Gallery::Current();
    return gallery ? gallery->Folder().string() : std::string();
}

void StorageInfo::OnEnable() {
    Engine::UIText* text = GetGameObject().GetComponent<Engine::UIText>();
    if (!text) return;
    // The translated word is looked up only for an empty folder; "-" is used without a
    // localisation or an entry.
    auto orNone = [](std::string folder) {
        if (!folder.empty()) return folder;
        const Engine::Localization* loc = Engine::Localization::Current();
        return loc ? loc->GetLocalizedString("UI", "storage-none").value_or("-") : std::string("-");
    };
    text->SetVariable("profile", orNone(ProfileFolder()));
    text->SetVariable("cloud", orNone(CloudFolder()));
    text->SetVariable("gallery", orNone(GalleryFolder()));
}

}  // namespace Quillfin::UI::Help

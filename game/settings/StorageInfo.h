#pragma once
// Tells parents where this device keeps the game's data.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace Quillfin::UI::Help {

/// Next to a UIText bound to a smart string with the variables "{profile}", "{cloud}" and "{gallery}":
/// fills them with this run's folders (the cloud one reads "none" in the language when no cloud is set).
class StorageInfo : public Engine::Component {
public:
    /// The folder of the profile (preferences), or empty when the store has no file.
    static std::string ProfileFolder();
    /// The cloud folder, or empty when there is no cloud.
    static std::string CloudFolder();
    /// The pictures folder, or empty.
    static std::string GalleryFolder();

protected:
    void OnEnable() override;
};

}  // namespace Quillfin::UI::Help

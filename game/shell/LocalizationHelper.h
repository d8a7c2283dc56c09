#pragma once
// Synchronous access to the localisation service, for the short texts code shows itself.
#include <optional>
#include <string>
#include <string_view>

namespace Quillfin::Utils {

/// Table and entry names used by code, and lookups in the selected language.
class LocalizationHelper {
public:
    /// Table of general texts.
    static constexpr std::string_view GeneralTable = "General";
    /// Table of user-interface texts (pop-ups).
    static constexpr std::string_view UITable = "UI";
    /// Table of challenge descriptions.
    static constexpr std::string_view ChallengesTable = "Challenges";
    /// Entry of "General" holding the app's full title.
    static constexpr std::string_view FullGameName = "full-game-name";

    /// The entry's text in the current language; none without a ready service or for a missing entry.
    static std::optional<std::string> GetLocalizedString(std::string_view tableReference,
                                                         std::string_view tableEntryReference);
    /// As GetLocalizedString, with the smart-string variables ("{name}") filled in.
    static std::optional<std::string> GetLocalizedSmartString(std::string_view tableReference,
                                                              std::string_view tableEntryReference);
};

}  // namespace Quillfin::Utils

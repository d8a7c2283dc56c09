// Localised texts by table and entry: none until the service is ready, variables filled in smart strings.
#include <gtest/gtest.h>

#include "engine/platform/Localization.h"
#include "game/shell/LocalizationHelper.h"

using Quillfin::Utils::LocalizationHelper;

// Follows one local Localization service through its states: none current, current but not
// initialised, and initialised with a locale selected. The helper reads whichever service is
// current and gives an empty optional until that service is ready.
TEST(LocalizationHelper, TextsComeFromTheReadyServiceOnly) {
    EXPECT_FALSE(LocalizationHelper::GetLocalizedString("General", "full-game-name").has_value());

    Engine::Localization service;
    Engine::Localization::SetCurrent(&service);
    service.AddLocale(
        {"en",
         "English",
         {{"General", {{"full-game-name", "Mossaria"}}}, {"UI", {{"greeting", "Well done, {your-name}!"}}}}});
    service.SelectStartupLocale("en", "");
    EXPECT_FALSE(LocalizationHelper::GetLocalizedString("General", "full-game-name").has_value())
        << "not initialised yet";

    // The folder has no string files, yet the service still counts as initialised; the texts come
    // from the locale added next.
    service.Initialize(MOSSARIA_SOURCE_DIR "/game/shell/tests/no-strings-here", nullptr);
    service.AddLocale(
        {"en",
         "English",
         {{"General", {{"full-game-name", "Mossaria"}}}, {"UI", {{"greeting", "Well done, {your-name}!"}}}}});
    service.SelectLocale("en");
    service.SetVariable("your-name", "Lou");
    EXPECT_EQ(LocalizationHelper::GetLocalizedString(LocalizationHelper::GeneralTable,
                                                     LocalizationHelper::FullGameName),
              "Mossaria");
    // The smart lookup replaces {your-name} with the variable set above.
    EXPECT_EQ(LocalizationHelper::GetLocalizedSmartString("UI", "greeting"), "Well done, Lou!");
    EXPECT_FALSE(LocalizationHelper::GetLocalizedString("UI", "missing").has_value());
    // The service is a local object, so the pointer is cleared before it goes away.
    Engine::Localization::SetCurrent(nullptr);
}

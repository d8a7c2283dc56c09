#pragma once
// One challenge as configured in the loading scene: so many games at a level unlock an outfit.
#include <string>

#include "engine/scene/Fields.h"
#include "game/audio/AudioIdentifier.h"
#include "game/progress/AchievementType.h"

namespace Quillfin::Achievements {

/// A plain record of AchievementsController's challenge list, checked in list order.
struct Challenge {
    /// The designer's label; not read by the code.
    std::string Name;
    /// The wardrobe outfit the challenge unlocks (in both groups when both have that name).
    std::string Outfit;
    /// The level that counts; a game above it counts too.
    Achievements::AchievementType AchievementType = Achievements::AchievementType::None;
    /// How many games must be at that level.
    int NbAchievements = 0;
    /// Computed: the challenge is met; kept in memory only.
    bool Success = false;
    /// Entry of the "Challenges" string table that describes the challenge.
    std::string DescriptionString;
    /// The voice that reads the description.
    Audio::AudioIdentifier DescriptionAudio = Audio::AudioIdentifier::None;
    /// Id of the matching platform achievement.
    std::string GoogleId;
    /// Id on the other mobile platform's service; kept for the data, not used here.
    std::string AppleId;

    void VisitFields(Engine::FieldVisitor& v) {
        v.Field("Name", Name);
        v.Field("Outfit", Outfit);
        v.Field("AchievementType", AchievementType);
        v.Field("NbAchievements", NbAchievements);
        v.Field("DescriptionString", DescriptionString);
        v.Field("DescriptionAudio", DescriptionAudio);
        v.Field("GoogleId", GoogleId);
        v.Field("AppleId", AppleId);
    }
};

}  // namespace Quillfin::Achievements

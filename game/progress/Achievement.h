#pragma once
// One achievement level as configured in the loading scene: its threshold, picture and voice.
#include <string>

#include "engine/scene/Fields.h"
#include "game/audio/AudioIdentifier.h"
#include "game/progress/AchievementType.h"

namespace Quillfin::Achievements {

/// A plain record of AchievementsController's level list (highest threshold first).
struct Achievement {
    /// The designer's label; not read by the code.
    std::string Id;
    AchievementType Type = AchievementType::None;
    /// A game is at this level from this many successes on.
    int Successes = 0;
    /// The level's shell or crown, shown by the menus and the challenge pop-up.
    Engine::SpriteAsset Shell;
    /// The voice that names the level (the progress sub-menu plays it).
    Audio::AudioIdentifier AudioIdentifier = Audio::AudioIdentifier::None;
    /// Computed: how many games of the catalogue are at this level or above; never stored.
    int Count = 0;

    void VisitFields(Engine::FieldVisitor& v) {
        v.Field("Id", Id);
        v.Field("Type", Type);
        v.Field("Successes", Successes);
        v.Field("Shell", Shell);
        v.Field("AudioIdentifier", AudioIdentifier);
    }
};

}  // namespace Quillfin::Achievements

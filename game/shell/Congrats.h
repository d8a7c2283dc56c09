#pragma once
// One variant of the congratulations panel: the sub-panel shown for one achievement level.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "game/progress/AchievementType.h"

namespace Quillfin::UI {

/// A plain record of the scene's variant list; the first variant of a level wins.
struct Congrats {
    /// The designer's label; not read by the code.
    std::string Id;
    Achievements::AchievementType AchievementType = Achievements::AchievementType::None;
    /// The variant's sub-panel inside the congratulations panel.
    Engine::Ref<Engine::GameObject> Panel;

    void VisitFields(Engine::FieldVisitor& v) {
        v.Field("Id", Id);
        v.Field("AchievementType", AchievementType);
        v.Field("Panel", Panel);
    }
};

}  // namespace Quillfin::UI

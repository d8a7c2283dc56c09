/*
 * Passes the feature name set in the scene to the loading screen at start; an empty name reports
 * nothing.
 */
#include "game/shell/FeatureStandIn.h"

#include "engine/scene/Fields.h"
#include "game/shell/NotificationsHelper.h"

namespace Quillfin::Utils {

void FeatureStandIn::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_feature", _feature);
}

void FeatureStandIn::Start() {
    if (!_feature.empty()) NotificationsHelper::NotifyLoadingScreen(_feature);
}

}  // namespace Quillfin::Utils

#pragma once
// Reports a start-up feature in the name of a long-lived controller that this build does not have yet.
#include <string>

#include "engine/core/Component.h"

namespace Quillfin::Utils {

/// In the loading scene only, one per missing controller (`_feature` is that controller's class name).
/// The controller's arrival replaces its stand-in in the scene file; until then the loading screen would
/// wait for it for ever.
class FeatureStandIn : public Engine::Component {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    std::string _feature;
};

}  // namespace Quillfin::Utils

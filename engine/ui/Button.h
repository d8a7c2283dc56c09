#pragma once
// A push button: a press and a release inside it is a click.
#include <functional>
#include <vector>

#include "engine/scene/ActionList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// Clicks when a press that began on it is released over it; a release elsewhere (the finger slid off)
/// does nothing. While held and over it, the target graphic shows the pressed colour.
class Button : public Selectable {
public:
    /// Code listeners, run on each click before the configured `_onClick` calls (see CallListeners).
    std::vector<std::function<void()>> onClick;

    /// Clicks as a finger would, if interactable (the automation driver and keyboard shortcuts).
    void Click();
    ActionList& OnClickActions() { return _onClick; }

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnRelease(const UIPointer&, bool inside) override;

private:
    ActionList _onClick;
};

}  // namespace Engine

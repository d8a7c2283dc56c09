#include "engine/ui/UIActions.h"

#include "engine/scene/ActionList.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

int InvokeWithValue(const ActionList& actions, const nlohmann::json& value) {
    if (actions.Empty()) return 0;
    const ComponentRegistry* registry = ComponentRegistry::Current();
    // A copy with the dynamic arguments filled in; ActionList::Invoke keeps its checks and messages.
    ActionList filled = actions;
    if (registry) {
        for (ActionCall& call : filled.calls) {
            if (!call.argument.is_null()) continue;
            const ActionMethod* method = registry->FindMethod(call.component, call.method);
            if (method && method->argKind != ActionArgKind::None && ActionArgFits(method->argKind, value))
                call.argument = value;
        }
    }
    return filled.Invoke(registry);
}

}  // namespace Engine

#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Utils {

Engine::GameObject* ObjectsHelper::FindWithSameTag(const Engine::GameObject* object) {
    if (!object) return nullptr;
    for (Engine::GameObject* other : object->GetWorld().FindObjectsWithTag(object->Tag()))
        if (other != object) return other;
    return nullptr;
}

}  // namespace Quillfin::Utils

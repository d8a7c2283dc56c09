/*
 * Keeps one shared list of enabled controllers, so that Current can find the one belonging to the
 * current world. Enabling adds a controller; disabling or destroying removes it, which keeps
 * dangling pointers out of the list.
 */
#include "engine/render/PaintController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {
std::vector<PaintController*>& Controllers() {
    static std::vector<PaintController*> list;
    return list;
}
}  // namespace

PaintController::~PaintController() {
    std::erase(Controllers(), this);
}

PaintController* PaintController::Current() {
    World* w = World::Current();
    for (PaintController* c : Controllers())
        if (&c->GetWorld() == w) return c;
    return nullptr;
}

void PaintController::OnEnable() {
    // Enabling twice must not list the controller twice.
    if (std::find(Controllers().begin(), Controllers().end(), this) == Controllers().end())
        Controllers().push_back(this);
}
void PaintController::OnDisable() {
    std::erase(Controllers(), this);
}

void PaintController::SetBrushColor(Color color, bool rerender, bool notify) {
    // Stored first, so a redraw or a listener that reads BrushColor gets the new value.
    _brushColor = color;
    if (rerender)
        if (auto* rs = GetWorld().GetSystem<RenderSystem>()) rs->RequestRedraw();
    if (notify) {
        // A listener may add listeners while being called.
        const auto listeners = brushColorChanged;
        // Calling an empty std::function would throw, so empty entries are skipped.
        for (const auto& l : listeners)
            if (l) l(color);
    }
}

void PaintController::VisitFields(FieldVisitor& v) {
    v.Field("_brushColor", _brushColor);
}

}  // namespace Engine

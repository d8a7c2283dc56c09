/*
 * Brings a colouring page to a usable state and answers which area was touched. Start wraps the
 * listed objects as colouring parts, then a routine waits until all are ready, disables their
 * input and tells the interface that the scene is loaded. Touches are matched to parts by
 * collider, while colours go straight to the current paint controller.
 */
#include "game/games/coloring/ColoringController.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/PaintController.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Fields.h"
#include "game/shell/UIController.h"

namespace Quillfin::Games::Coloring::Coloring {

void ColoringController::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_paintManagerObjects", _paintManagerObjects);
    v.State("_ready", _ready);
}

void ColoringController::Start() {
    InitializeColoringParts();
    StartRoutine(WaitReadinessRoutine());
}

void ColoringController::InitializeColoringParts() {
    _coloringParts.clear();
    for (const Engine::Ref<Engine::GameObject>& r : _paintManagerObjects)
        if (Engine::GameObject* area = r.Get()) _coloringParts.emplace_back(*area);
}

bool ColoringController::AreColoringPartsReady() const {
    // Without a renderer no layer is ever made: every area counts as absent, as a layer that failed does,
    // so the curtain still lifts.
    if (!GetWorld().GetSystem<Engine::RenderSystem>()) return true;
    for (const ColoringPart& part : _coloringParts)
        if (!part.IsReady()) return false;
    return true;
}

Engine::Routine ColoringController::WaitReadinessRoutine() {
    co_await Engine::WaitUntil([this] { return AreColoringPartsReady(); });
    // Input is switched off before the page is marked ready and the interface told, so no area is
    // left accepting input from its setup when the scene is shown.
    DisableAllColoringParts();
    _ready = true;
    if (UI::UIController* ui = UI::UIController::Instance()) ui->SceneLoaded();
}

void ColoringController::DisableAllColoringParts() {
    for (ColoringPart& part : _coloringParts)
        part.DisableInput();
}

ColoringPart* ColoringController::PartFor(const Engine::Collider2D* collider) {
    if (!collider) return nullptr;
    // The result points into _coloringParts, so it must not be kept across
    // InitializeColoringParts, which clears and refills that list.
    for (ColoringPart& part : _coloringParts)
        if (part.Collider() == collider) return &part;
    return nullptr;
}

ColoringPart* ColoringController::GetTouchedColoringPart(Engine::Vec3 touchPosition) {
    Engine::PhysicsSystem* physics = Engine::PhysicsSystem::Current();
    if (!physics) return nullptr;
    return PartFor(physics->OverlapPoint({touchPosition.x, touchPosition.y}));
}

void ColoringController::SetColor(Engine::Color color) {
    if (Engine::PaintController* painter = Engine::PaintController::Current())
        painter->SetBrushColor(color, true, true);
}

}  // namespace Quillfin::Games::Coloring::Coloring

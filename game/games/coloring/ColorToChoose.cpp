/*
 * Turns a touch on a scene sprite into a brush colour. Start reads the sprite's tint and fills in
 * the controller and marker references that are still empty; a touch then plays a sound, passes
 * the colour on and moves the marker.
 */
#include "game/games/coloring/ColorToChoose.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "game/games/coloring/ColoringController.h"
#include "game/games/commons/GameAudio.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Coloring::Coloring {

void ColorToChoose::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_coloringController", _coloringController);
    v.Field("_selection", _selection);
    v.State("_color", _color);
}

void ColorToChoose::Start() {
    if (const auto* sprite = GetComponent<Engine::SpriteRenderer>()) _color = sprite->GetColor();
    if (!_coloringController)
        _coloringController = Utils::ObjectsHelper::GetGameController<ColoringController>();
    if (!_selection) _selection = GetWorld().FindWithTag("Selection");
}

void ColorToChoose::SelectColor() {
    Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::TouchItem);
    if (ColoringController* controller = _coloringController.Get()) controller->SetColor(_color);
    if (Engine::GameObject* marker = _selection.Get()) {
        const Engine::Vec3 at = GetTransform().Position();
        Engine::Transform& t = marker->GetTransform();
        // Only x and y follow the swatch. The marker keeps its own z, so its depth in the scene
        // does not change.
        t.SetPosition({at.x, at.y, t.Position().z});
    }
}

}  // namespace Quillfin::Games::Coloring::Coloring

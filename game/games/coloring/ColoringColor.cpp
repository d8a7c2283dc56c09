/*
 * Passes the colour of a palette toggle's image to the colouring controller when the toggle is
 * switched on.
 */
#include "game/games/coloring/ColoringColor.h"

#include "engine/scene/Fields.h"
#include "game/games/coloring/ColoringController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Coloring::Coloring {

void ColoringColor::VisitFields(Engine::FieldVisitor& v) {
    v.State("_gameController", _gameController);
}

void ColoringColor::Initialize() {
    _gameController = Utils::ObjectsHelper::GetGameController<ColoringController>();
}

void ColoringColor::SelectColor(bool isOn) {
    ColoringController* controller = _gameController.Get();
    // Only switching on counts; otherwise a toggle going off as another is chosen could put its
    // own colour back on the brush.
    if (!isOn || !controller) return;
    if (const Engine::UIImage* image = Image.Get()) controller->SetColor(image->GetColor());
}

}  // namespace Quillfin::Games::Coloring::Coloring

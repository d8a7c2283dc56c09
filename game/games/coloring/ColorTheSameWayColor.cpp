/*
 * Ties a palette toggle to the round's controller. The controller is looked up on waking, the
 * swatch is then given its group, colour and first tag, and from there each switch-on passes the
 * swatch itself to the controller, which reads its colour and tags back from it.
 */
#include "game/games/coloring/ColorTheSameWayColor.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "game/games/coloring/ColorTheSameWayController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Coloring::ColorTheSameWay {

void ColorTheSameWayColor::VisitFields(Engine::FieldVisitor& v) {
    v.State("_gameController", _gameController);
    v.State("_tags", _tags);
}

void ColorTheSameWayColor::Awake() {
    ColorRadioButton::Awake();
    // The palette sets a new swatch up as soon as it is made, before its Start.
    Initialize();
}

Engine::Color ColorTheSameWayColor::GetColor() const {
    const Engine::UIImage* image = Image.Get();
    return image ? image->GetColor() : Engine::Color::White();
}

void ColorTheSameWayColor::InitialiazeColor(Engine::ToggleGroup* group, Engine::Color newColor,
                                            const std::string& newTag) {
    Engine::Toggle* toggle = Toggle.Get();
    if (toggle) toggle->SetGroup(group);
    if (Engine::UIImage* image = Image.Get()) image->SetColor(newColor);
    // The tag must be in the list before the selection is reported, because SelectSwatch refreshes
    // the hint at once and searches the areas by these tags.
    AddTag(newTag);
    SelectColor(toggle && toggle->IsOn());
}

bool ColorTheSameWayColor::ContainsTag(const std::string& tag) const {
    return std::find(_tags.begin(), _tags.end(), tag) != _tags.end();
}

void ColorTheSameWayColor::Initialize() {
    if (!_gameController)
        _gameController = Utils::ObjectsHelper::GetGameController<ColorTheSameWayController>();
}

void ColorTheSameWayColor::SelectColor(bool isOn) {
    ColorTheSameWayController* controller = _gameController.Get();
    // Switching off is not reported, so the controller keeps the last chosen swatch until another
    // is switched on.
    if (!isOn || !controller) return;
    controller->SelectSwatch(*this);
}

}  // namespace Quillfin::Games::Coloring::ColorTheSameWay

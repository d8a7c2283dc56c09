#pragma once
// A colour toggle of a colouring page's palette: switched on, its image's colour becomes the brush colour.
#include "engine/core/Ref.h"
#include "game/games/commons/ColorRadioButton.h"

namespace Quillfin::Games::Coloring::Coloring {

class ColoringController;

class ColoringColor : public Commons::ColorRadioButton {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Initialize() override;
    void SelectColor(bool isOn) override;

private:
    Engine::Ref<ColoringController> _gameController;
};

}  // namespace Quillfin::Games::Coloring::Coloring

#pragma once
// A swatch of the colour-the-same-way palette: one colour, and the tags of every blank area of that colour.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ToggleGroup.h"
#include "game/games/commons/ColorRadioButton.h"

namespace Quillfin::Games::Coloring::ColorTheSameWay {

class ColorTheSameWayController;

class ColorTheSameWayColor : public Commons::ColorRadioButton {
public:
    /// The image colour.
    Engine::Color GetColor() const;
    /// Joins `group`, takes `newColor` and its first tag, then reports its toggle's state.
    void InitialiazeColor(Engine::ToggleGroup* group, Engine::Color newColor, const std::string& newTag);
    void AddTag(const std::string& newTag) { _tags.push_back(newTag); }
    bool ContainsTag(const std::string& tag) const;
    const std::vector<std::string>& Tags() const { return _tags; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Initialize() override;
    void SelectColor(bool isOn) override;

private:
    Engine::Ref<ColorTheSameWayController> _gameController;
    std::vector<std::string> _tags;
};

}  // namespace Quillfin::Games::Coloring::ColorTheSameWay

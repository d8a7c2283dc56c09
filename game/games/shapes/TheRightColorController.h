#pragma once
// "TheRightColor": one shape, three outlines of it in three colours; each shape goes to its colour.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/shapes/ShapeGameController.h"

namespace Quillfin::Games::Shapes::Shapes {

/// One colour on offer: the tag that pairs shape and outline, the tint and the voice that names it.
struct ColorNTag {
    std::string Id;
    std::string Tag;
    Engine::Color Color{1, 1, 1, 1};
    Audio::AudioIdentifier AudioIdentifier = Audio::AudioIdentifier::None;

    void VisitFields(Engine::FieldVisitor& v);
};

class TheRightColorController : public ShapeGameController {
public:
    void VisitFields(Engine::FieldVisitor& v) override;

    /// The colour of each shape still to come, in order (tests and the robot read it).
    const std::vector<ColorNTag>& ColorsToInstantiate() const { return _colorsToInstantiate; }

protected:
    void Start() override;
    void InstantiateShape() override;

private:
    void InstantiateGoals();
    void ChooseColors();

    std::vector<ColorNTag> _colors;
    std::vector<ColorNTag> _colorsToInstantiate;
    Engine::Ref<Engine::GameObject> _shape;
};

}  // namespace Quillfin::Games::Shapes::Shapes

#pragma once
// "TheRightSize": one shape, three outlines of it, small to large from left to right; each shape goes to
// its size.
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/shapes/ShapeGameController.h"

namespace Quillfin::Games::Shapes::Shapes {

/// One size: the tag that pairs shape and outline, the scale factor and the voice that names it.
struct SizeNTag {
    std::string Tag;
    float SizeRatio = 1;
    Audio::AudioIdentifier AudioIdentifier = Audio::AudioIdentifier::None;

    void VisitFields(Engine::FieldVisitor& v) {
        v.Field("Tag", Tag);
        v.Field("SizeRatio", SizeRatio);
        v.Field("AudioIdentifier", AudioIdentifier);
    }
};

class TheRightSizeController : public ShapeGameController {
public:
    /// Small, medium and large, in the order of the goals from left to right.
    static const std::vector<SizeNTag>& Sizes();

    /// The size of each shape still to come, in order (tests read it).
    const std::vector<SizeNTag>& SizesToInstantiate() const { return _sizesToInstantiate; }

    void VisitFields(Engine::FieldVisitor& v) override {
        ShapeGameController::VisitFields(v);
        v.State("_sizesToInstantiate", _sizesToInstantiate);
        v.State("_shape", _shape);
    }

protected:
    void Start() override;
    void InstantiateShape() override;

private:
    void InstantiateGoals();

    std::vector<SizeNTag> _sizesToInstantiate;
    Engine::Ref<Engine::GameObject> _shape;
};

}  // namespace Quillfin::Games::Shapes::Shapes

#pragma once
// The palette of a colour-the-same-way game: one swatch per distinct colour of the model, in the order of
// first use, each carrying the tags of every area of its colour.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "game/games/coloring/ColorTheSameWayColor.h"
#include "game/games/commons/StaticHelp.h"

namespace Quillfin::Games::Coloring::ColorTheSameWay {

/// Two colours are the same when the squared differences of their channels add up to less than 1e-10.
bool SameColor(Engine::Color a, Engine::Color b);

class ColorsManager : public Engine::Component {
public:
    /// Layout units the palette's rectangle widens by for each new swatch.
    static constexpr float ColorWidth = 150.0f;
    /// Where the hint points, from a swatch's position (world units).
    static constexpr Engine::Vec3 Offset{0, 0.5f, 0};

    /// Adds `tag` to the swatch of `color`, making that swatch first when there is none.
    void AddColor(Engine::Color color, const std::string& tag);
    /// The palette leaves ("Disappear").
    void Disappear();
    /// The first swatch whose tags hold `tag`, or null.
    ColorTheSameWayColor* GetColorForTag(const std::string& tag) const;
    void DisableHelp();
    /// Points the hint at `color`'s swatch.
    void EnableHelp(ColorTheSameWayColor* color);
    std::vector<ColorTheSameWayColor*> Colors() const;
    /// Where a swatch is in the world, as the child sees it (for the hint).
    static Engine::Vec3 WorldPosition(const ColorTheSameWayColor& color);

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _colorTemplate;
    Engine::Ref<Engine::GameObject> _toggleGroupObject;
    Engine::Ref<Commons::Help::StaticHelp> _help;
    std::vector<Engine::Ref<ColorTheSameWayColor>> _colors;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::RectTransform> _toggleGroupTransform;
    Engine::Ref<Engine::ToggleGroup> _toggleGroup;
};

}  // namespace Quillfin::Games::Coloring::ColorTheSameWay

/*
 * Builds the palette at run time by cloning a template swatch under the toggle group, once per
 * distinct colour, and drives the hint that points at a swatch. Awake caches the group's
 * components; until they are set AddColor has no group to fill and makes no swatch. The duplicate
 * test and the tag lookup both go through Colors(), which passes over references that no longer
 * resolve.
 */
#include "game/games/coloring/ColorsManager.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/Help.h"

namespace Quillfin::Games::Coloring::ColorTheSameWay {

bool SameColor(Engine::Color a, Engine::Color b) {
    // One channel may differ by just under 1e-5 when the other three match. A single step of an
    // 8-bit channel, 1/255, squares to about 1.5e-5 and so counts as another colour.
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void ColorsManager::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_colorTemplate", _colorTemplate);
    v.Field("_toggleGroupObject", _toggleGroupObject);
    v.Field("_help", _help);
    v.State("_colors", _colors);
    v.State("_animator", _animator);
    v.State("_toggleGroupTransform", _toggleGroupTransform);
    v.State("_toggleGroup", _toggleGroup);
}

void ColorsManager::Awake() {
    _animator = GetComponent<Engine::Animator>();
    if (Engine::GameObject* group = _toggleGroupObject.Get()) {
        _toggleGroupTransform = group->GetComponent<Engine::RectTransform>();
        _toggleGroup = group->GetComponent<Engine::ToggleGroup>();
    }
}

std::vector<ColorTheSameWayColor*> ColorsManager::Colors() const {
    std::vector<ColorTheSameWayColor*> out;
    for (const Engine::Ref<ColorTheSameWayColor>& r : _colors)
        if (ColorTheSameWayColor* c = r.Get()) out.push_back(c);
    return out;
}

void ColorsManager::AddColor(Engine::Color color, const std::string& tag) {
    for (ColorTheSameWayColor* swatch : Colors())
        if (SameColor(swatch->GetColor(), color)) {
            // A further area of a known colour adds just its tag, so the palette neither grows nor
            // widens.
            swatch->AddTag(tag);
            return;
        }
    Engine::RectTransform* rect = _toggleGroupTransform.Get();
    Engine::ToggleGroup* group = _toggleGroup.Get();
    const Engine::GameObject* original = _colorTemplate.Get();
    if (!rect || !group || !original) return;
    Engine::GameObject& copy = Engine::Instantiate(*original, &rect->GetGameObject());
    // Switched on explicitly, so the template itself may be kept inactive.
    copy.SetActive(true);
    if (auto* swatch = copy.GetComponent<ColorTheSameWayColor>()) {
        swatch->InitialiazeColor(group, color, tag);
        _colors.emplace_back(swatch);
    }
    // The widening is relative to the current width: three new swatches on a rectangle 100 wide
    // give 250, 400, then 550.
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                    rect->LayoutRect().w + ColorWidth);
}

void ColorsManager::Disappear() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger("Disappear");
}

ColorTheSameWayColor* ColorsManager::GetColorForTag(const std::string& tag) const {
    for (ColorTheSameWayColor* swatch : Colors())
        if (swatch->ContainsTag(tag)) return swatch;
    return nullptr;
}

Engine::Vec3 ColorsManager::WorldPosition(const ColorTheSameWayColor& color) {
    // A swatch of the interface is placed in screen pixels: the hand goes where the child sees it.
    const auto* rect = color.GetComponent<Engine::RectTransform>();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!rect || !camera) return color.GetTransform().Position();
    const Engine::Rect r = rect->ScreenRect();
    // The middle of the screen rectangle is converted, then z is forced to 0 whatever depth the
    // camera gave.
    Engine::Vec3 world = camera->ScreenToWorld({r.x + r.w / 2, r.y + r.h / 2, 0});
    world.z = 0;
    return world;
}

void ColorsManager::DisableHelp() {
    if (Commons::Help::StaticHelp* help = _help.Get()) help->InterruptTimer();
}

void ColorsManager::EnableHelp(ColorTheSameWayColor* color) {
    Commons::Help::StaticHelp* help = _help.Get();
    if (!help) return;
    // Comes before the null test, so a null colour still interrupts a hint in progress.
    help->InterruptTimer();
    if (!color) return;
    help->SetStaticHelp(WorldPosition(*color) + Offset, Commons::Help::Help::LongDefaultMaxTimer,
                        Commons::Help::Help::WaitLongAnimationTimer);
}

}  // namespace Quillfin::Games::Coloring::ColorTheSameWay

#include "game/games/commons/PlayArea.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace Quillfin::Games::Commons {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The most pixels per unit at which `extent` units fit in `room` pixels (any, for nothing to fit).
float Fits(float room, float extent) {
    return extent > 0 ? room / extent : kInfinity;
}

}  // namespace

float PlayArea::FitOrthographicSize(Engine::Vec2 min, Engine::Vec2 max, const Corners& corners, float aspect,
                                    float base) {
    const float height = Engine::Canvas::kReferenceHeight;
    const float halfW = height * std::max(aspect, 0.01f) / 2, halfH = height / 2;
    float ppu = halfH / std::max(base, 1e-3f);
    // How far the area reaches towards each corner: left or right, up or down.
    const Engine::Vec2 reach[4] = {{-min.x, max.y}, {max.x, max.y}, {-min.x, -min.y}, {max.x, -min.y}};
    for (int i = 0; i < 4; ++i) {
        // Clear of a corner once the area keeps out of it sideways or upwards.
        ppu = std::min(
            ppu, std::max(Fits(halfW - corners[i].x, reach[i].x), Fits(halfH - corners[i].y, reach[i].y)));
        // And on screen at all.
        ppu = std::min({ppu, Fits(halfW, reach[i].x), Fits(halfH, reach[i].y)});
    }
    return halfH / std::max(ppu, 1e-3f);
}

void PlayArea::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_min", _min);
    v.Field("_max", _max);
    v.Field("_corners", _corners);
}

void PlayArea::Awake() {
    _camera = GetGameObject().GetComponent<Engine::Camera>();
    if (Engine::Camera* camera = _camera.Get()) _base = camera->OrthographicSize();
    Fit();
}

void PlayArea::Update() {
    // The window may change shape at any time (full screen, a turned tablet).
    Fit();
}

void PlayArea::Fit() {
    Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    Corners corners{};
    for (size_t i = 0; i < corners.size() && i < _corners.size(); ++i)
        corners[i] = _corners[i];
    const float aspect =
        static_cast<float>(camera->PixelWidth()) / static_cast<float>(std::max(1, camera->PixelHeight()));
    camera->SetOrthographicSize(FitOrthographicSize(_min, _max, corners, aspect, _base));
}

}  // namespace Quillfin::Games::Commons

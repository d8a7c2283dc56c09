/*
 * Keeps track of the enabled cameras and converts between a camera's pixels and world units.
 * Enabling puts a camera in one list shared by all worlds, disabling or destroying it takes it
 * out, and Main() chooses among those of the current world. Both conversions build on
 * PixelsPerUnit and ViewRect, which derive the scale and the visible area from the pixel size,
 * orthographic size and position.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CameraList.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {
// Without a render system (logic-only tests) the screen is taken to be the default window.
constexpr int kDefaultWidth = 1280, kDefaultHeight = 800;

// A static inside the function is built on first use, so the list exists whatever the order of
// static initialisation.
std::vector<Camera*>& List() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

std::vector<Camera*> CameraList::Enabled(const World& world) {
    std::vector<Camera*> out;
    for (Camera* c : List())
        if (&c->GetWorld() == &world) out.push_back(c);
    return out;
}
void CameraList::Add(Camera* camera) {
    if (std::find(List().begin(), List().end(), camera) == List().end()) List().push_back(camera);
}
void CameraList::Remove(Camera* camera) {
    std::erase(List(), camera);
}

Camera* Camera::Main() {
    World* world = World::Current();
    if (!world) return nullptr;
    const auto cameras = CameraList::Enabled(*world);
    for (Camera* c : cameras)
        if (c->GetGameObject().CompareTag("MainCamera") && !c->HasTarget()) return c;
    Camera* best = nullptr;
    // The strict comparison keeps the camera enabled first when depths are equal: with depths 1,
    // 0, 0 the second is chosen.
    for (Camera* c : cameras)
        if (!c->HasTarget() && (!best || c->Depth() < best->Depth())) best = c;
    return best;
}

// The list holds plain pointers, so a camera destroyed while enabled must not stay in it.
Camera::~Camera() {
    CameraList::Remove(this);
}

void Camera::OnEnable() {
    CameraList::Add(this);
}
void Camera::OnDisable() {
    CameraList::Remove(this);
}

void Camera::SetTargetSize(int width, int height) {
    _targetWidth = std::max(0, width);
    _targetHeight = std::max(0, height);
}

int Camera::PixelWidth() const {
    if (HasTarget()) return _targetWidth;
    const auto* rs = GetWorld().GetSystem<RenderSystem>();
    return rs ? rs->ScreenWidth() : kDefaultWidth;
}
int Camera::PixelHeight() const {
    if (HasTarget()) return _targetHeight;
    const auto* rs = GetWorld().GetSystem<RenderSystem>();
    return rs ? rs->ScreenHeight() : kDefaultHeight;
}

float Camera::PixelsPerUnit() const {
    // The orthographic size is half the visible height: 800 pixels at size 5 give 80 pixels per
    // unit. The lower bound avoids dividing by zero.
    return static_cast<float>(PixelHeight()) / (2 * std::max(_orthographicSize, 1e-4f));
}

Rect Camera::ViewRect() const {
    const float half = std::max(_orthographicSize, 1e-4f);
    const float halfW =
        half * static_cast<float>(PixelWidth()) / static_cast<float>(std::max(1, PixelHeight()));
    const Vec3 p = GetTransform().Position();
    // The rectangle starts at its lowest x and y. At 1280 by 800 and size 5, halfW is 8, so it
    // measures 16 by 10 around the camera.
    return {p.x - halfW, p.y - half, 2 * halfW, 2 * half};
}

Vec3 Camera::ScreenToWorld(Vec2 pixels) const {
    return ScreenToWorld(Vec3{pixels.x, pixels.y, 0});
}

Vec3 Camera::ScreenToWorld(Vec3 pixels) const {
    const float ppu = PixelsPerUnit();
    const Rect view = ViewRect();
    // Pixel y grows downwards and world y upwards, hence the flip: pixel y 0 lands on the top edge
    // of the view. z passes through unchanged.
    return {view.x + pixels.x / ppu, view.y + (static_cast<float>(PixelHeight()) - pixels.y) / ppu, pixels.z};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const float ppu = PixelsPerUnit();
    const Rect view = ViewRect();
    return {(world.x - view.x) * ppu, static_cast<float>(PixelHeight()) - (world.y - view.y) * ppu};
}

Image Camera::Capture() const {
    auto* rs = GetWorld().GetSystem<RenderSystem>();
    if (!rs) return {};
    return rs->CaptureCamera(*this).ToRgb();
}

void Camera::VisitFields(FieldVisitor& v) {
    v.Field("_orthographicSize", _orthographicSize);
    v.Field("_depth", _depth);
    v.Field("_backgroundColor", _backgroundColor);
    v.Field("_clearFlags", _clearFlags);
    v.Field("_targetWidth", _targetWidth);
    v.Field("_targetHeight", _targetHeight);
}

}  // namespace Engine

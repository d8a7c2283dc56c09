#include "engine/input/InputSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/TouchPlayerBinding.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#if MOSSARIA_HAS_CAMERA
#include "engine/render/Camera.h"
#endif

namespace Engine {

namespace {

struct TextEvent {
    std::string utf8;
};
struct KeyEvent {
    Key key;
};
using QueuedEvent = std::variant<PointerEventData, TextEvent, KeyEvent>;

// Who a finger's press belongs to, decided when it begins.
enum class Owner { None, World, Interceptor };

struct FingerState {
    Owner owner = Owner::None;
    InputSystem::Handle interceptor = 0;  // the interceptor that took the press
    Ref<GameObject> pressed;              // the object that got OnPointerDown
};

template <class F>
struct Entry {
    InputSystem::Handle handle;
    int order;
    F fn;
};

}  // namespace

struct InputSystem::Impl {
    explicit Impl(World& w) : world(w) {}

    World& world;
    std::vector<QueuedEvent> queue;
    Handle nextHandle = 1;
    std::vector<Entry<PointerInterceptor>> interceptors;  // highest order first
    std::vector<Entry<std::function<void(const PointerEventData&)>>> observers;
    std::vector<Entry<std::function<void(const std::string&)>>> textListeners;
    std::vector<Entry<std::function<void(Key)>>> keyListeners;
    // One per stream: the mouse shares finger number 0 with the first finger, but each has its own press.
    std::array<FingerState, kMaxFingers + 1> fingers;
    bool textActive = false;
    std::function<void(bool)> textSwitch;
    int screenWidth = 1280, screenHeight = 800;

    void DispatchPointer(InputSystem& self, PointerEventData e);
    void DeliverToWorld(const PointerEventData& e, FingerState& finger);

    // Copies are called so a listener may add or remove listeners while being called.
    template <class L, class... A>
    void CallAll(const std::vector<L>& list, A&&... args) {
        auto copy = list;
        for (auto& entry : copy)
            if (IsRegistered(list, entry.handle)) entry.fn(args...);
    }
    template <class L>
    static bool IsRegistered(const std::vector<L>& list, Handle h) {
        return std::any_of(list.begin(), list.end(), [h](const L& e) { return e.handle == h; });
    }
};

InputSystem::InputSystem(World& world) : _impl(std::make_unique<Impl>(world)) {}
InputSystem::~InputSystem() = default;

InputSystem* InputSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::Inject(PointerEventData event) {
    if (event.finger < 0 || event.finger >= kMaxFingers) return;
    // No device reports a position that is not a number; the driver's input might.
    if (!std::isfinite(event.screen.x) || !std::isfinite(event.screen.y)) return;
    if (event.fromMouse) event.finger = 0;
    _impl->queue.emplace_back(event);
}

void InputSystem::InjectText(std::string utf8) {
    if (!_impl->textActive || utf8.empty()) return;
    _impl->queue.emplace_back(TextEvent{std::move(utf8)});
}

void InputSystem::InjectKey(Key key) {
    _impl->queue.emplace_back(KeyEvent{key});
}

InputSystem::Handle InputSystem::AddPointerInterceptor(int order, PointerInterceptor interceptor) {
    const Handle h = _impl->nextHandle++;
    auto& list = _impl->interceptors;
    // After every entry of the same or a higher order: equal orders keep registration order.
    auto at = std::find_if(list.begin(), list.end(), [order](const auto& e) { return e.order < order; });
    list.insert(at, {h, order, std::move(interceptor)});
    return h;
}

InputSystem::Handle InputSystem::AddPointerObserver(std::function<void(const PointerEventData&)> observer) {
    const Handle h = _impl->nextHandle++;
    _impl->observers.push_back({h, 0, std::move(observer)});
    return h;
}

void InputSystem::StartTextInput() {
    if (_impl->textActive) return;
    _impl->textActive = true;
    if (_impl->textSwitch) _impl->textSwitch(true);
}

void InputSystem::StopTextInput() {
    if (!_impl->textActive) return;
    _impl->textActive = false;
    if (_impl->textSwitch) _impl->textSwitch(false);
}

bool InputSystem::IsTextInputActive() const {
    return _impl->textActive;
}

InputSystem::Handle InputSystem::AddTextListener(std::function<void(const std::string&)> listener) {
    const Handle h = _impl->nextHandle++;
    _impl->textListeners.push_back({h, 0, std::move(listener)});
    return h;
}

InputSystem::Handle InputSystem::AddKeyListener(std::function<void(Key)> listener) {
    const Handle h = _impl->nextHandle++;
    _impl->keyListeners.push_back({h, 0, std::move(listener)});
    return h;
}

void InputSystem::Remove(Handle handle) {
    auto drop = [handle](auto& list) {
        std::erase_if(list, [handle](const auto& e) { return e.handle == handle; });
    };
    drop(_impl->interceptors);
    drop(_impl->observers);
    drop(_impl->textListeners);
    drop(_impl->keyListeners);
}

void InputSystem::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) {
        _impl->screenWidth = width;
        _impl->screenHeight = height;
    }
}

void InputSystem::SetTextInputSwitch(std::function<void(bool)> onSwitch) {
    _impl->textSwitch = std::move(onSwitch);
    if (_impl->textSwitch) _impl->textSwitch(_impl->textActive);
}

Vec3 InputSystem::ScreenToWorld(Vec2 pixels) const {
#if MOSSARIA_HAS_CAMERA
    if (Camera* camera = Camera::Main()) {
        Vec3 w = camera->ScreenToWorld(pixels);
        w.z = 0;
        return w;
    }
#endif
    const float w = static_cast<float>(_impl->screenWidth), h = static_cast<float>(_impl->screenHeight);
    const float pixelsPerUnit = h / 10.0f;
    return {(pixels.x - w / 2) / pixelsPerUnit, (h / 2 - pixels.y) / pixelsPerUnit, 0};
}

void InputSystem::BeginFrame(World&) {
    // Events queued by listeners during dispatch wait for the next frame, like a device's would.
    std::vector<QueuedEvent> events;
    events.swap(_impl->queue);
    for (auto& queued : events) {
        if (auto* p = std::get_if<PointerEventData>(&queued)) {
            _impl->DispatchPointer(*this, *p);
        } else if (auto* t = std::get_if<TextEvent>(&queued)) {
            _impl->CallAll(_impl->textListeners, t->utf8);
        } else if (auto* k = std::get_if<KeyEvent>(&queued)) {
            _impl->CallAll(_impl->keyListeners, k->key);
        }
    }
}

void InputSystem::Impl::DispatchPointer(InputSystem& self, PointerEventData e) {
    e.world = self.ScreenToWorld(e.screen);
    CallAll(observers, e);

    FingerState& finger = fingers[e.fromMouse ? kMaxFingers : static_cast<size_t>(e.finger)];
    if (e.phase == PointerPhase::Began) {
        // A new press (or a second device on the same number) decides its owner afresh.
        finger.owner = Owner::None;
        for (auto& entry : std::vector(interceptors)) {
            if (!IsRegistered(interceptors, entry.handle)) continue;
            if (entry.fn(e)) {
                finger.owner = Owner::Interceptor;
                finger.interceptor = entry.handle;
                return;
            }
        }
        finger.owner = Owner::World;
        DeliverToWorld(e, finger);
        return;
    }

    // The rest of a press goes where its beginning went. A widget's press goes to that widget only. A world
    // press (or a stray move) is still shown to every interceptor, so one that watches world touches (a
    // paint layer) sees whole strokes, but none can take it over midway: the world would lose its end.
    if (finger.owner == Owner::Interceptor) {
        for (auto& entry : std::vector(interceptors))
            if (entry.handle == finger.interceptor && IsRegistered(interceptors, entry.handle)) entry.fn(e);
    } else {
        for (auto& entry : std::vector(interceptors))
            if (IsRegistered(interceptors, entry.handle)) entry.fn(e);
        DeliverToWorld(e, finger);
    }
    if (e.IsEnd()) finger.owner = Owner::None;
}

void InputSystem::Impl::DeliverToWorld(const PointerEventData& e, FingerState& finger) {
    // Touch players first: they decide what a finger holds before objects react to being pressed.
    std::vector<Ref<Component>> players;
    for (auto* binding : world.FindObjectsOfType<TouchPlayerBinding>())
        if (auto* c = dynamic_cast<Component*>(binding)) players.emplace_back(c);
    for (auto& ref : players) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        auto* binding = dynamic_cast<TouchPlayerBinding*>(c);
        if (e.fromMouse)
            binding->OnMouseInteraction(e);
        else if (e.finger == 0)
            binding->OnTouch0Interaction(e);
        else if (e.finger == 1)
            binding->OnTouch1Interaction(e);
        else
            binding->OnTouch2Interaction(e);
    }

    auto callAll = [&e](GameObject& target, bool down) {
        std::vector<Ref<Component>> components;
        for (Component* c : target.Components())
            components.emplace_back(c);
        for (auto& ref : components)
            if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) {
                if (down)
                    c->OnPointerDown(e);
                else
                    c->OnPointerUp(e);
            }
    };

    if (e.phase == PointerPhase::Began) {
        finger.pressed.Reset();
        if (PhysicsSystem* physics = world.GetSystem<PhysicsSystem>())
            if (Collider2D* hit = physics->OverlapPoint(e.world.XY())) {
                finger.pressed = Ref<GameObject>(hit->GetGameObject());
                callAll(hit->GetGameObject(), true);
            }
    } else if (e.IsEnd()) {
        if (GameObject* target = finger.pressed.Get()) callAll(*target, false);
        finger.pressed.Reset();
    }
}

}  // namespace Engine

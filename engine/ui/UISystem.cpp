/*
 * Connects canvases to input, rendering and localization. One recursive walk works out each
 * object's pixel rectangle, and refreshing, hit testing and drawing all run on it, so they agree
 * on layout. Pointer events are hit tested only when a press begins; the widget found then
 * receives the finger's later events. Connect runs again on each Refresh and Draw to pick up
 * services that appear later.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIText.h"

namespace Engine {

// What the UI registered elsewhere. The callbacks hold a weak copy of `self`, so one that outlives this
// system (the input system keeps its interceptors until it goes) does nothing.
struct UISystem::Hooks {
    // The only lasting strong reference: resetting it makes every callback's lock fail.
    std::shared_ptr<UISystem*> self;
    InputSystem* input = nullptr;
    RenderSystem* render = nullptr;
    // Expires with the render system, so the raw pointer above is used in the destructor and
    // ScreenSize only while this is alive.
    std::weak_ptr<const void> renderAlive;
    OverlayHandle overlay;
    Localization* localization = nullptr;
    // Starts true so that the first Refresh or Draw refreshes every bound text it reaches.
    std::shared_ptr<bool> textsDirty = std::make_shared<bool>(true);
};

UISystem::UISystem(World& world) : _world(world), _hooks(std::make_unique<Hooks>()) {
    // Must be set before Connect, which copies it into the callbacks; a weak pointer made from an
    // empty one would never lock.
    _hooks->self = std::make_shared<UISystem*>(this);
    Connect();
}

UISystem::~UISystem() {
    _hooks->self.reset();
    if (_hooks->render && !_hooks->renderAlive.expired()) _hooks->render->RemoveOverlay(_hooks->overlay);
}

UISystem* UISystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<UISystem>() : nullptr;
}

// May be called repeatedly: input and render are hooked once each, when first found, and
// localization again when the current service is a different one.
void UISystem::Connect() {
    std::weak_ptr<UISystem*> weak = _hooks->self;
    if (!_hooks->input) {
        if (InputSystem* input = _world.GetSystem<InputSystem>()) {
            _hooks->input = input;
            input->AddPointerInterceptor(kInterceptorOrder, [weak](const PointerEventData& e) {
                auto s = weak.lock();
                return s && (*s)->HandlePointer(e);
            });
            input->AddTextListener([weak](const std::string& utf8) {
                if (auto s = weak.lock())
                    if (InputField* f = (*s)->Focused()) f->TypeText(utf8);
            });
            input->AddKeyListener([weak](Key key) {
                auto s = weak.lock();
                InputField* f = s ? (*s)->Focused() : nullptr;
                if (!f) return;
                switch (key) {
                    case Key::Enter:
                        f->Submit();
                        break;
                    case Key::Backspace:
                        f->Backspace();
                        break;
                    case Key::Escape:
                        f->Cancel();
                        break;
                }
            });
        }
    }
    if (!_hooks->render) {
        if (RenderSystem* render = _world.GetSystem<RenderSystem>()) {
            _hooks->render = render;
            _hooks->renderAlive = render->LifeToken();
            _hooks->overlay = render->AddOverlay(kOverlayOrder, [weak](DrawList& list) {
                if (auto s = weak.lock()) (*s)->Draw(list);
            });
        }
    }
    Localization* loc = Localization::Current();
    if (loc && loc != _hooks->localization) {
        _hooks->localization = loc;
        // The flag outlives this system safely; the service keeps its listeners for its whole life.
        std::shared_ptr<bool> dirty = _hooks->textsDirty;
        // Listeners only raise the flag; the texts themselves are refreshed in the next Refresh or
        // Draw.
        loc->selectedLocaleChanged.push_back([dirty] { *dirty = true; });
        loc->variablesChanged.push_back([dirty] { *dirty = true; });
        *dirty = true;
    }
}

Vec2 UISystem::ScreenSize() const {
    if (_screenSize.x > 0 && _screenSize.y > 0) return _screenSize;
    if (_hooks->render && !_hooks->renderAlive.expired()) {
        const Vec2 s{static_cast<float>(_hooks->render->ScreenWidth()),
                     static_cast<float>(_hooks->render->ScreenHeight())};
        // A renderer that reports no size yet falls through to the default.
        if (s.x > 0 && s.y > 0) return s;
    }
    return {1920, 1080};
}

std::vector<Canvas*> UISystem::CanvasesTopFirst() const {
    std::vector<Canvas*> all = _world.FindObjectsOfType<Canvas>();
    std::vector<Canvas*> out;
    // Reversed creation order, so the stable sort leaves the later of two equal orders first.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->Enabled() && (*it)->IsRoot()) out.push_back(*it);
    // Example: A (order 0), B (5) and C (0), created in that sequence, are reversed to C, B, A and
    // sorted to B, C, A. Draw goes through the result backwards, so B is painted last.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
    return out;
}

void UISystem::Walk(Canvas& canvas, const std::function<void(const Node&)>& fn) {
    // The walk starts in canvas units with the whole canvas as the parent rectangle; the scale
    // factor turns results into pixels.
    const Vec2 size = canvas.CanvasSize();
    WalkObject(canvas.GetGameObject(), {0, 0, size.x, size.y}, {}, canvas.ScaleFactor(), fn);
}

// Visits a parent before its children and siblings in order, which is the drawing order. `layout`
// stays free of object scales, while `map` gathers them on the way down; an object without a
// RectTransform passes both on unchanged.
void UISystem::WalkObject(GameObject& o, const Rect& parentLayout, const RectTransform::Mapping& parentMap,
                          float k, const std::function<void(const Node&)>& fn) {
    Rect layout = parentLayout;
    RectTransform::Mapping map = parentMap;
    auto* rect = o.GetComponent<RectTransform>();
    if (rect) {
        // The canvas root keeps the full rectangle that Walk passed in.
        if (!rect->IsCanvasRoot()) layout = rect->LayoutRectIn(parentLayout);
        // Layouts place the children before they are reached.
        for (HorizontalLayout* layoutGroup : o.GetComponents<HorizontalLayout>())
            if (layoutGroup->Enabled()) layoutGroup->ApplyIn(layout);
        if (_refreshAllTexts)
            for (UIText* text : o.GetComponents<UIText>())
                RefreshText(*text);
        // The object's own scale (an appear animation) shapes its rectangle as well as its children's.
        map = rect->ChildMapping(map, layout);
        // With k = 2, a mapped rectangle of {10, 20, 100, 50} becomes {20, 40, 200, 100} pixels,
        // and a y scale of 1.5 gives 3 pixels per unit.
        const Rect c = map.Apply(layout);
        fn(Node{o, rect, {c.x * k, c.y * k, c.w * k, c.h * k}, k * map.scale.y});
    } else {
        fn(Node{o, nullptr, {}, k});
    }
    // A copy: a visit may reparent (game code reached through a text refresh, say).
    const std::vector<Transform*> children = o.GetTransform().Children();
    // An inactive child is skipped with its whole subtree.
    for (Transform* child : children)
        if (child->Owner().ActiveSelf()) WalkObject(child->Owner(), layout, map, k, fn);
}

void UISystem::RefreshText(UIText& text) {
    if (text.HasBinding()) text.RefreshLocalized();
}

void UISystem::Refresh() {
    Connect();
    // Taken and cleared before the walk, so a change arriving during it raises the flag again for
    // the next pass.
    _refreshAllTexts = *_hooks->textsDirty;
    *_hooks->textsDirty = false;
    for (Canvas* canvas : CanvasesTopFirst())
        Walk(*canvas, [this](const Node& n) {
            // Texts that could not be fetched yet (the service was not ready) try again every frame.
            if (n.rect && !_refreshAllTexts)
                for (UIText* text : n.object.GetComponents<UIText>())
                    if (text->NeedsRefresh()) RefreshText(*text);
        });
    // Reset so that the walks made by WidgetAt do not refresh every text.
    _refreshAllTexts = false;
}

// Searches from the topmost canvas down and stops at the first hit, so a panel on an upper canvas
// hides a button on a lower one. The walk also applies layouts, so the rectangles tested are
// current.
Selectable* UISystem::WidgetAt(Vec2 screen, bool* blocked) {
    if (blocked) *blocked = false;
    struct Candidate {
        Component* component;
        Rect screen;
    };
    for (Canvas* canvas : CanvasesTopFirst()) {
        const float k = canvas->ScaleFactor();
        std::vector<Candidate> candidates;  // in drawing order: the last one is on top
        Walk(*canvas, [&](const Node& n) {
            if (!n.rect) return;
            for (Component* c : n.object.Components())
                if (c->Enabled() && (dynamic_cast<Selectable*>(c) || dynamic_cast<UIGraphic*>(c)))
                    candidates.push_back({c, n.screen});
        });
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if (auto* widget = dynamic_cast<Selectable*>(it->component)) {
                // The touch size is in reference pixels whatever the widget's own scale.
                if (!Selectable::GrowToTouchSize(it->screen, k).Contains(screen)) continue;
                if (blocked) *blocked = true;
                return widget;
            }
            // Candidates are either Selectables, handled above, or UIGraphics, so the static cast
            // holds.
            auto* graphic = static_cast<UIGraphic*>(it->component);
            if (!graphic->RaycastTarget() || !it->screen.Contains(screen)) continue;
            if (blocked) *blocked = true;
            // A press on a button's label or icon is a press on the button.
            Selectable* owner = graphic->GetGameObject().GetComponentInParent<Selectable>();
            // A disabled owner still blocks the point, but no widget gets the press.
            return owner && owner->Enabled() ? owner : nullptr;
        }
    }
    return nullptr;
}

// A finger belongs to whatever its press landed on. If the UI took the press, later events are
// taken too, wherever the finger moves; if the world got it, no entry exists and they all return
// false.
bool UISystem::HandlePointer(const PointerEventData& e) {
    const UIPointer p{e.finger, e.screen};
    if (e.phase == PointerPhase::Began) {
        // A Began without the end of the finger's last press: that press is over.
        if (auto it = _presses.find(e.finger); it != _presses.end()) {
            Ref<Selectable> old = it->second;
            // Removed before the widget's code runs, so the map no longer lists the old press
            // during the cancel.
            _presses.erase(it);
            if (Selectable* w = old.Get()) w->PointerCancel();
        }
        bool blocked = false;
        Selectable* widget = WidgetAt(e.screen, &blocked);
        // A press anywhere but on the field being edited ends its editing, world presses included.
        if (InputField* f = Focused(); f && f != widget) f->DeactivateInputField();
        if (!blocked) return false;
        Ref<Selectable> ref(widget);
        // Stored even without a widget, so a drag that began on a panel background does not reach
        // the world.
        _presses[e.finger] = ref;
        if (Selectable* w = ref.Get()) w->PointerDown(p);
        return true;
    }
    auto it = _presses.find(e.finger);
    if (it == _presses.end()) return false;
    Ref<Selectable> ref = it->second;
    if (e.IsEnd()) _presses.erase(it);
    // A widget gone since the press gets no call, but the event still counts as taken.
    if (Selectable* w = ref.Get()) {
        if (e.phase == PointerPhase::Moved)
            w->PointerDrag(p);
        else if (e.phase == PointerPhase::Ended)
            w->PointerUp(p);
        else
            w->PointerCancel();
    }
    return true;
}

// Paints the lowest canvas first so that higher ones cover it. It takes the dirty flag itself,
// because a language change can arrive after this frame's Refresh.
void UISystem::Draw(DrawList& list) {
    Connect();
    _refreshAllTexts = *_hooks->textsDirty;
    *_hooks->textsDirty = false;
    std::vector<Canvas*> canvases = CanvasesTopFirst();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        Walk(**it, [&](const Node& n) {
            if (!n.rect) return;
            for (Component* c : n.object.Components()) {
                auto* g = dynamic_cast<UIGraphic*>(c);
                if (!g || !g->Enabled()) continue;
                // Done just before drawing, so a text changed since the last Refresh is not
                // painted stale.
                if (auto* text = dynamic_cast<UIText*>(g); text && text->NeedsRefresh()) RefreshText(*text);
                g->Draw(list, n.screen, n.scale);
            }
        });
    _refreshAllTexts = false;
}

void UISystem::SetFocus(InputField* field) {
    InputField* old = _focused.Get();
    if (old == field) return;
    // Set before the old field is deactivated: a ClearFocus call from that field then finds it no
    // longer focused and leaves the new focus and text input alone.
    _focused = field;
    if (old) old->DeactivateInputField();
    if (field && _hooks->input) _hooks->input->StartTextInput();
}

void UISystem::ClearFocus(InputField* field) {
    // Only the focused field can clear the focus, so a late call from another one does not stop
    // text input.
    if (_focused.Get() != field) return;
    _focused.Reset();
    if (_hooks->input) _hooks->input->StopTextInput();
}

void UISystem::BeginFrame(World&) {
    Refresh();
}

}  // namespace Engine

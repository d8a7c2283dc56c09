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
    std::shared_ptr<UISystem*> self;
    InputSystem* input = nullptr;
    RenderSystem* render = nullptr;
    std::weak_ptr<const void> renderAlive;
    OverlayHandle overlay;
    Localization* localization = nullptr;
    std::shared_ptr<bool> textsDirty = std::make_shared<bool>(true);
};

UISystem::UISystem(World& world) : _world(world), _hooks(std::make_unique<Hooks>()) {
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
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
    return out;
}

void UISystem::VisitCanvas(GameObject& root, const std::function<void(GameObject&)>& fn) const {
    fn(root);
    // A copy: a visit may reparent (a layout never does, but game code reached through a draw might).
    const std::vector<Transform*> children = root.GetTransform().Children();
    for (Transform* child : children)
        if (child->Owner().ActiveSelf()) VisitCanvas(child->Owner(), fn);
}

void UISystem::ApplyLayouts() {
    for (Canvas* canvas : CanvasesTopFirst())
        VisitCanvas(canvas->GetGameObject(), [](GameObject& o) {
            for (HorizontalLayout* layout : o.GetComponents<HorizontalLayout>())
                if (layout->Enabled()) layout->Apply();
        });
}

void UISystem::Refresh() {
    Connect();
    ApplyLayouts();
    const bool all = *_hooks->textsDirty;
    *_hooks->textsDirty = false;
    for (UIText* text : _world.FindObjectsOfType<UIText>())
        if (text->HasBinding() && (all || text->NeedsRefresh())) text->RefreshLocalized();
}

Selectable* UISystem::WidgetAt(Vec2 screen, bool* blocked) {
    if (blocked) *blocked = false;
    for (Canvas* canvas : CanvasesTopFirst()) {
        std::vector<Component*> candidates;  // in drawing order: the last one is on top
        VisitCanvas(canvas->GetGameObject(), [&](GameObject& o) {
            if (!o.GetComponent<RectTransform>()) return;
            for (Component* c : o.Components())
                if (c->Enabled() && (dynamic_cast<Selectable*>(c) || dynamic_cast<UIGraphic*>(c)))
                    candidates.push_back(c);
        });
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if (auto* widget = dynamic_cast<Selectable*>(*it)) {
                if (!widget->HitTest(screen)) continue;
                if (blocked) *blocked = true;
                return widget;
            }
            auto* graphic = static_cast<UIGraphic*>(*it);
            if (!graphic->RaycastTarget()) continue;
            if (!graphic->GetComponent<RectTransform>()->ScreenRect().Contains(screen)) continue;
            if (blocked) *blocked = true;
            // A press on a button's label or icon is a press on the button.
            Selectable* owner = graphic->GetGameObject().GetComponentInParent<Selectable>();
            return owner && owner->Enabled() ? owner : nullptr;
        }
    }
    return nullptr;
}

bool UISystem::HandlePointer(const PointerEventData& e) {
    const UIPointer p{e.finger, e.screen};
    if (e.phase == PointerPhase::Began) {
        // A Began without the end of the finger's last press: that press is over.
        if (auto it = _presses.find(e.finger); it != _presses.end()) {
            Ref<Selectable> old = it->second;
            _presses.erase(it);
            if (Selectable* w = old.Get()) w->PointerCancel();
        }
        ApplyLayouts();
        bool blocked = false;
        Selectable* widget = WidgetAt(e.screen, &blocked);
        // A press anywhere but on the field being edited ends its editing, world presses included.
        if (InputField* f = Focused(); f && f != widget) f->DeactivateInputField();
        if (!blocked) return false;
        Ref<Selectable> ref(widget);
        _presses[e.finger] = ref;
        if (Selectable* w = ref.Get()) w->PointerDown(p);
        return true;
    }
    auto it = _presses.find(e.finger);
    if (it == _presses.end()) return false;
    Ref<Selectable> ref = it->second;
    if (e.IsEnd()) _presses.erase(it);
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

void UISystem::Draw(DrawList& list) {
    Refresh();
    std::vector<Canvas*> canvases = CanvasesTopFirst();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const float k = (*it)->ScaleFactor();
        VisitCanvas((*it)->GetGameObject(), [&](GameObject& o) {
            auto* rect = o.GetComponent<RectTransform>();
            if (!rect) return;
            std::vector<UIGraphic*> graphics = o.GetComponents<UIGraphic>();
            if (graphics.empty()) return;
            const Rect screen = rect->ScreenRect();
            const Rect layout = rect->LayoutRect();
            // Sizes inside a graphic (fonts, corners) follow the scale animations of its rectangle too.
            const float scale = layout.h > 0 ? k * rect->CanvasRect().h / layout.h : k;
            for (UIGraphic* g : graphics)
                if (g->Enabled()) g->Draw(list, screen, scale);
        });
    }
}

void UISystem::SetFocus(InputField* field) {
    InputField* old = _focused.Get();
    if (old == field) return;
    _focused = field;
    if (old) old->DeactivateInputField();
    if (field && _hooks->input) _hooks->input->StartTextInput();
}

void UISystem::ClearFocus(InputField* field) {
    if (_focused.Get() != field) return;
    _focused.Reset();
    if (_hooks->input) _hooks->input->StopTextInput();
}

void UISystem::BeginFrame(World&) {
    Refresh();
}

}  // namespace Engine

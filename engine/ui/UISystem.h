#pragma once
// The user interface's per-world service: finds the canvases, routes the pointer to widgets before the
// world, draws the canvases over the world, keeps the text-entry focus and refreshes localised texts.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;
class DrawList;
class GameObject;
class InputField;
class Selectable;
class UIText;
struct PointerEventData;

/// Add one per World after the input and render systems (it hooks into both when they are present; a
/// world without them still lays out and can be fed pointers through HandlePointer).
class UISystem : public System {
public:
    /// The UI asks for the pointer at this interceptor order (above the game's own interceptors).
    static constexpr int kInterceptorOrder = 1000;
    /// The UI's overlay order in the render system; every canvas draws inside it, by its sorting order.
    static constexpr int kOverlayOrder = 0;

    explicit UISystem(World& world);
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    /// The UI system of World::Current(), or null.
    static UISystem* Current();

    /// The screen in pixels: a size set here, else the render system's, else 1920x1080.
    Vec2 ScreenSize() const;
    /// Fixes the screen size (tests without a render system); a zero size goes back to the renderer's.
    void SetScreenSize(Vec2 pixels) { _screenSize = pixels; }

    /// Root canvases that are active and enabled, the one asked first first: highest sorting order, and
    /// among equal orders the one created last (it is drawn above).
    std::vector<Canvas*> CanvasesTopFirst() const;
    /// The widget a press at `screen` would go to, or null; `blocked` tells whether a canvas took the
    /// point at all (a panel background takes it without a widget).
    Selectable* WidgetAt(Vec2 screen, bool* blocked = nullptr);

    /// Routes one pointer event; true when the UI took it. The input system calls it first of all.
    bool HandlePointer(const PointerEventData& event);
    /// Draws every canvas, lowest sorting order first. The render system calls it each frame.
    void Draw(DrawList& list);
    /// Applies every layout and refreshes texts whose language, variables or service changed.
    void Refresh();

    /// The field that receives typed text, or null.
    InputField* Focused() const { return _focused.Get(); }
    // Focus changes, made by InputField itself: the old field ends its editing, text entry starts or stops.
    void SetFocus(InputField* field);
    void ClearFocus(InputField* field);

    void BeginFrame(World& world) override;

private:
    struct Hooks;
    // One object met in a walk down a canvas, with its rectangle worked out on the way down.
    struct Node {
        GameObject& object;
        RectTransform* rect;  // null for an object without one (it only groups its children)
        Rect screen;          // pixels
        float scale;          // pixels per canvas unit for this object (its scales included)
    };
    void Connect();
    /// Walks the canvas's active subtree in drawing order, applying layouts before their children.
    void Walk(Canvas& canvas, const std::function<void(const Node&)>& fn);
    void WalkObject(GameObject& o, const Rect& parentLayout, const RectTransform::Mapping& parentMap, float k,
                    const std::function<void(const Node&)>& fn);
    void RefreshText(UIText& text);

    World& _world;
    Vec2 _screenSize{0, 0};
    // Fingers whose press the UI took, with the widget pressed (null: a background took it).
    std::map<int, Ref<Selectable>> _presses;
    bool _refreshAllTexts = false;  // during a walk: the language or a global variable changed
    Ref<InputField> _focused;
    std::unique_ptr<Hooks> _hooks;
};

}  // namespace Engine

/*
 * Lists the widgets and texts on screen and serves that list as the "ui" command. VisibleWidgets
 * refreshes the layout, then Collect walks each canvas from the topmost down and appends to one
 * shared vector, so the order of the result is canvas order and, within a canvas, parents before
 * children. The command handler builds a new list for each request and turns it into JSON.
 */
#include "app/driver/DriverUi.h"

#include <functional>

#include "app/driver/Driver.h"
#include "app/driver/DriverCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

namespace Mossaria {

using Json = nlohmann::json;

namespace {

// The text a person reads on a widget: an input field's contents, else the first active text below it.
std::string TextOf(Engine::GameObject& o, Engine::Selectable* widget) {
    // The cast yields null for a null widget as well as for other kinds of widget, and both go on
    // to the text lookup.
    if (auto* field = dynamic_cast<Engine::InputField*>(widget)) return field->Text();
    if (auto* text = o.GetComponentInChildren<Engine::UIText>(false)) return text->Text();
    return {};
}

// An inactive object ends the walk for its whole subtree. An object with no widget or text of its
// own adds nothing, but its children are still visited.
void Collect(Engine::World& world, Engine::GameObject& o, bool underWidget, std::vector<VisibleWidget>& out) {
    if (!o.ActiveInHierarchy()) return;
    auto* widget = o.GetComponent<Engine::Selectable>();
    auto* rect = o.GetComponent<Engine::RectTransform>();
    // A disabled widget isn't listed and doesn't set underWidget, so texts below it can appear as
    // plain texts.
    if (widget && widget->Enabled() && rect) {
        out.push_back({o.Id(), ComponentName(world, *widget), o.Name(), TextOf(o, widget),
                       widget->Interactable(), rect->ScreenRect(), widget});
        // The flag is passed by value, so it reaches this object's descendants but not its
        // siblings.
        underWidget = true;
    } else if (auto* text = o.GetComponent<Engine::UIText>();
               text && text->Enabled() && rect && !underWidget) {
        // Texts inside a widget are that widget's text; the others are labels, titles, messages.
        out.push_back({o.Id(), "Text", o.Name(), text->Text(), false, rect->ScreenRect(), nullptr});
    }
    for (Engine::Transform* child : o.GetTransform().Children())
        Collect(world, child->Owner(), underWidget, out);
}

}  // namespace

std::vector<VisibleWidget> VisibleWidgets(Engine::World& world) {
    std::vector<VisibleWidget> out;
    auto* ui = world.GetSystem<Engine::UISystem>();
    // No UI system means an empty list, not an error.
    if (!ui) return out;
    ui->Refresh();  // lay out what changed since the last frame, so rectangles are current
    for (Engine::Canvas* canvas : ui->CanvasesTopFirst())
        Collect(world, canvas->GetGameObject(), false, out);
    return out;
}

void AddUiCommands(Driver& driver) {
    Engine::World& world = driver.GetWorld();
    driver.AddCommand("ui", [&world](const Json&) {
        Json widgets = Json::array();
        // The widget pointer stays out of the answer; a client refers to a widget by its id. The
        // rectangle is sent as [x, y, w, h].
        for (const VisibleWidget& w : VisibleWidgets(world))
            widgets.push_back({{"id", w.id},
                               {"kind", w.kind},
                               {"name", w.name},
                               {"text", w.text},
                               {"interactable", w.interactable},
                               {"rect", Json::array({w.rect.x, w.rect.y, w.rect.w, w.rect.h})}});
        return Json{{"ok", true}, {"widgets", widgets}};
    });
}

}  // namespace Mossaria

#pragma once
// A text widget: plain text, or an entry of a string table in the selected language with named variables.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/TextStyle.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIGraphic.h"

namespace Engine {

/// One named value filled into a localised smart string ("{name}").
struct TextVariable {
    std::string _name;
    std::string _value;
    void VisitFields(FieldVisitor& v) {
        v.Field("_name", _name);
        v.Field("_value", _value);
    }
};

/// With a binding (`_table` and `_entry` set) the shown text is that entry in the selected language, its
/// "{name}" variables filled from `_variables` first, then from the service's global ones. It is fetched
/// again when the text is enabled, when one of its variables changes and when the language or a global
/// variable changes (through the UI system). Without the service or the entry, the text keeps what it had.
/// Font size is in canvas units; presses pass through texts unless `_raycastTarget` is set.
class UIText : public UIGraphic {
public:
    UIText() : UIGraphic(false) {}

    const std::string& Text() const { return _text; }
    /// Shows `text` as it is (a bound text shows it until its next refresh).
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    HAlign HorizontalAlignment() const { return _hAlign; }
    void SetAlignment(HAlign h, VAlign v) { _hAlign = h, _vAlign = v; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    void SetBold(bool bold) { _bold = bold; }
    /// A text too long for its rectangle is drawn smaller until it fits (a name beside a number never runs
    /// into it); one that fits keeps its size.
    void SetShrinkToFit(bool shrink) { _shrinkToFit = shrink; }

    /// Binds to a string table entry and shows it now; empty names remove the binding.
    void SetBinding(std::string table, std::string entry);
    bool HasBinding() const { return !_table.empty() && !_entry.empty(); }
    const std::string& Table() const { return _table; }
    const std::string& Entry() const { return _entry; }
    /// The binding's own variables.
    bool HasVariable(const std::string& name) const;
    std::optional<std::string> Variable(const std::string& name) const;
    /// Adds or changes a variable of the binding and shows the text again.
    void SetVariable(const std::string& name, std::string value);
    /// Fetches the bound entry again; false when the service is not ready yet (the UI system retries).
    bool RefreshLocalized();
    /// A bound text that could not be fetched yet.
    bool NeedsRefresh() const { return HasBinding() && !_fetched; }

    TextStyle Style(float scale) const;
    /// The style it is drawn with inside `screen` (pixels): Style, made smaller when it shrinks to fit.
    TextStyle FittedStyle(const DrawList& list, const Rect& screen, float scale) const;
    void Draw(DrawList& list, const Rect& screen, float scale) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override { RefreshLocalized(); }

private:
    std::string _text;
    float _fontSize = 48;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Middle;
    bool _wrap = false;
    bool _bold = false;
    bool _shrinkToFit = false;
    std::string _table;
    std::string _entry;
    std::vector<TextVariable> _variables;

    bool _fetched = false;
};

}  // namespace Engine

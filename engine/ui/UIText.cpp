/*
 * Keeps a label's text in step with its string table entry and works out the size it is drawn at.
 * SetBinding and SetVariable change what should be shown, then call RefreshLocalized, which
 * overwrites _text and sets _fetched; until that succeeds, NeedsRefresh stays true for a bound
 * text. Draw goes through FittedStyle, which starts from Style and measures the text against its
 * rectangle in screen pixels.
 */
#include "engine/ui/UIText.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/platform/Localization.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace Engine {

void UIText::SetBinding(std::string table, std::string entry) {
    _table = std::move(table);
    _entry = std::move(entry);
    _fetched = false;
    RefreshLocalized();
}

bool UIText::HasVariable(const std::string& name) const {
    return Variable(name).has_value();
}

std::optional<std::string> UIText::Variable(const std::string& name) const {
    for (const TextVariable& v : _variables)
        if (v._name == name) return v._value;
    return std::nullopt;
}

void UIText::SetVariable(const std::string& name, std::string value) {
    bool found = false;
    for (TextVariable& v : _variables)
        if (v._name == name) {
            // Copied, not moved: the loop goes on, and a later variable of the same name needs the
            // value too.
            v._value = value;
            found = true;
        }
    if (!found) _variables.push_back({name, std::move(value)});
    RefreshLocalized();
}

bool UIText::RefreshLocalized() {
    if (!HasBinding()) return true;
    const Localization* loc = Localization::Current();
    if (!loc || !loc->IsReady()) {
        _fetched = false;
        return false;
    }
    std::map<std::string, std::string> local;
    for (const TextVariable& v : _variables)
        local[v._name] = v._value;
    // A missing entry keeps the text the scene gave: better than an empty label.
    if (auto s = loc->GetLocalizedSmartString(_table, _entry, local)) _text = std::move(*s);
    // Set even when the entry is missing, so NeedsRefresh does not keep asking for it.
    _fetched = true;
    return true;
}

TextStyle UIText::Style(float scale) const {
    TextStyle s;
    s.size = _fontSize * scale;
    s.color = DrawColor();
    s.hAlign = _hAlign;
    s.vAlign = _vAlign;
    s.wrap = _wrap;
    s.bold = _bold;
    return s;
}

TextStyle UIText::FittedStyle(const DrawList& list, const Rect& screen, float scale) const {
    TextStyle s = Style(scale);
    if (!_shrinkToFit || _text.empty() || screen.w <= 0 || screen.h <= 0) return s;
    // Measured at each try: glyphs do not scale exactly with the size, and wrapping moves with it.
    for (int tries = 0; tries < 12 && s.size > 1; ++tries) {
        const Vec2 size = list.MeasureText(_text, s, s.wrap ? screen.w : 0);
        if (size.x <= screen.w && size.y <= screen.h) break;
        // Width follows the size in proportion. Height takes the square root, since smaller glyphs
        // make wrapped lines both lower and fewer: 400 pixels of text in a height of 100 tries
        // half the size, not a quarter.
        const float ratio = std::min(size.x > screen.w ? screen.w / size.x : 1.0f,
                                     size.y > screen.h ? std::sqrt(screen.h / size.y) : 1.0f);
        // The 0.95 cap makes each try smaller even when the overshoot is tiny: 14 at a ratio of
        // 0.99 becomes 13.
        s.size = std::floor(s.size * std::min(ratio, 0.95f));
    }
    return s;
}

void UIText::Draw(DrawList& list, const Rect& screen, float scale) {
    if (_text.empty() || DrawColor().a <= 0 || _fontSize <= 0) return;
    list.Text(_text, screen, FittedStyle(list, screen, scale));
}

void UIText::VisitFields(FieldVisitor& v) {
    UIGraphic::VisitFields(v);
    v.Field("_text", _text);
    v.Field("_fontSize", _fontSize);
    v.Field("_hAlign", _hAlign);
    v.Field("_vAlign", _vAlign);
    v.Field("_wrap", _wrap);
    v.Field("_bold", _bold);
    v.Field("_shrinkToFit", _shrinkToFit);
    v.Field("_table", _table);
    v.Field("_entry", _entry);
    v.Field("_variables", _variables);
}

}  // namespace Engine

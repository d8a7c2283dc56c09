#pragma once
// A localised text that greets the child by name.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace Quillfin::UI::Settings {

/// Next to a UIText bound to a smart string with a "{name}" variable of its own: fills it with
/// `_preString` + the stored name (", Léa"), or with nothing when no name is stored. A text without that
/// variable is left alone. Done each time the object is shown, and again when the stored name changes
/// while it is shown (the name field is often on the same screen).
class YourNameInText : public Engine::Component {
public:
    /// The smart-string variable filled here.
    static constexpr const char* Variable = "name";

    /// Fills the variable from the stored name now.
    void Refresh();

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_preString", _preString); }

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override;

private:
    static std::string StoredName();

    std::string _preString;
    std::string _shownName;
};

}  // namespace Quillfin::UI::Settings

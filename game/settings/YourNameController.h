#pragma once
// The child's first name: the settings panel's name field.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/InputField.h"

namespace Quillfin::UI::Settings {

/// Fills the field with the stored name when created and whenever it is shown, follows a name stored
/// elsewhere (another copy of the controls) while shown, and listens to it; at the end of editing stores
/// the typed name without the white space around it (the field keeps the text as typed).
class YourNameController : public Engine::Component {
public:
    /// Preference keys: the name (string) and the first-launch flag that it was asked (integer).
    static constexpr const char* YourNamePrefs = "your-name";
    static constexpr const char* YourNameRequestedPrefs = "your-name-requested";

    /// The field's end of editing.
    void SaveName(const std::string& name);
    /// The field was selected: the click.
    void OnSelect();
    /// `name` without spaces, tabs or line breaks at either end.
    static std::string Trim(const std::string& name);

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_inputField", _inputField); }

protected:
    void Awake() override;
    void OnEnable() override { ShowStoredName(); }
    // One lookup a frame, as the greeting does: the field follows a name typed in another copy.
    void LateUpdate() override { ShowStoredName(); }

private:
    static std::string StoredName();
    void ShowStoredName();

    Engine::Ref<Engine::InputField> _inputField;
};

}  // namespace Quillfin::UI::Settings

#pragma once
// A button that opens a web address in the device's browser.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace Quillfin::UI {

/// `_url` comes from the scene or from UpdateURL. Only a well-formed absolute web address is opened.
class URL : public Engine::Component {
public:
    /// Opens `_url`; nothing for an empty, relative or otherwise unsafe address.
    void OpenURL();
    /// Replaces the address.
    void UpdateURL(std::string newUrl) { _url = std::move(newUrl); }
    const std::string& Url() const { return _url; }

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_url", _url); }

private:
    std::string _url;
};

}  // namespace Quillfin::UI

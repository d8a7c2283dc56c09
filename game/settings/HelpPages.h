#pragma once
// The sections of the parents' area: one page shown at a time, chosen by its tab.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIImage.h"

namespace Quillfin::UI::Help {

/// `_pages[i]` is shown by the tab `_tabs[i]` (its image is highlighted); `_page` is shown first.
class HelpPages : public Engine::Component {
public:
    /// Shows page `index` and hides the others; an index out of range is ignored.
    void ShowPage(int index);
    /// The page shown now.
    int Page() const { return _page; }

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_pages", _pages);
        v.Field("_tabs", _tabs);
        v.Field("_page", _page);
    }

protected:
    void Start() override { ShowPage(_page); }

private:
    std::vector<Engine::Ref<Engine::GameObject>> _pages;
    std::vector<Engine::Ref<Engine::UIImage>> _tabs;
    int _page = 0;
};

}  // namespace Quillfin::UI::Help

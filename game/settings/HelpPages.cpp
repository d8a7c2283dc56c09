/*
 * Shows one page at a time by activating it and deactivating the others, and gives the tab with
 * the same index the highlight colour.
 */
#include "game/settings/HelpPages.h"

namespace Quillfin::UI::Help {

namespace {

constexpr Engine::Color kTabOn{1, 0.50f, 0.43f, 1};
constexpr Engine::Color kTabOff{1, 1, 1, 0.8f};

}  // namespace

void HelpPages::ShowPage(int index) {
    if (index < 0 || index >= static_cast<int>(_pages.size())) return;
    _page = index;
    for (int i = 0; i < static_cast<int>(_pages.size()); ++i)
        if (Engine::GameObject* page = _pages[i].Get()) page->SetActive(i == index);
    // Looped separately, since the two lists may differ in length.
    for (int i = 0; i < static_cast<int>(_tabs.size()); ++i)
        if (Engine::UIImage* tab = _tabs[i].Get()) tab->SetColor(i == index ? kTabOn : kTabOff);
}

}  // namespace Quillfin::UI::Help

#include "game/progress/WardrobeOutfitList.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/progress/WardrobeOutfitButton.h"

using Quillfin::Games::Wardrobe::WardrobeOutfitButton;

void WardrobeOutfitList::Start() {
    SortOutfits();
}

void WardrobeOutfitList::SortOutfits() {
    Engine::Transform& row = GetTransform();
    std::vector<WardrobeOutfitButton*> buttons;
    const std::vector<Engine::Transform*> children = row.Children();
    for (Engine::Transform* child : children)
        if (auto* button = child->Owner().GetComponent<WardrobeOutfitButton>()) {
            button->order = static_cast<int>(buttons.size());
            buttons.push_back(button);
            child->SetParent(nullptr, false);
        }
    // Available before locked, each part in configured order. A button without an outfit sorts with the
    // available ones: "equal to any other" would not be a consistent order for the sort.
    auto locked = [](const WardrobeOutfitButton* b) { return b->GetOutfit() && b->GetOutfit()->Locked; };
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&](const WardrobeOutfitButton* a, const WardrobeOutfitButton* b) {
                         if (locked(a) != locked(b)) return !locked(a);
                         return a->order < b->order;
                     });
    for (WardrobeOutfitButton* button : buttons)
        button->GetTransform().SetParent(&row, false);
}

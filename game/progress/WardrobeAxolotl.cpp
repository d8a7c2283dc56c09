#include "game/progress/WardrobeAxolotl.h"

#include <functional>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/progress/WardrobeDataController.h"

namespace Quillfin::Games::Wardrobe {

void WardrobeAxolotl::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_body", _body);
    v.Field("_head", _head);
}

void WardrobeAxolotl::Awake() {
    _spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
}

void WardrobeAxolotl::Start() {
    UpdateOutfitsFromDataController();
}

void WardrobeAxolotl::UpdateOutfitsFromDataController() {
    const WardrobeDataController* data = WardrobeDataController::Instance();
    if (!data) return;
    ChangeClothes(data->GetCurrentOutfit(WardrobeOutfitType::Clothes));
    ChangeHat(data->GetCurrentOutfit(WardrobeOutfitType::Hat));
}

void WardrobeAxolotl::ChangeClothes(std::string_view name) {
    Change(WardrobeOutfitType::Clothes, name, _body, _selectedClothes);
}

void WardrobeAxolotl::ChangeHat(std::string_view name) {
    Change(WardrobeOutfitType::Hat, name, _head, _selectedHat);
}

void WardrobeAxolotl::Change(WardrobeOutfitType type, std::string_view name,
                             Engine::Ref<Engine::GameObject>& attachment,
                             Engine::Ref<Engine::GameObject>& selected) {
    const WardrobeDataController* data = WardrobeDataController::Instance();
    if (!data) return;
    const WardrobeOutfit* outfit = data->GetOutfitFromName(type, name);
    if (!outfit || outfit->Locked) return;
    if (Engine::GameObject* shown = selected.Get()) {
        // Out of sight at once: the destruction itself waits for the end of the frame.
        shown->SetActive(false);
        GetWorld().Destroy(*shown);
    }
    selected = nullptr;
    Engine::GameObject* parent = attachment.Get();
    const Engine::GameObject* piece = outfit->Template.Get();
    if (!parent || !piece) return;
    if (parent->GetComponent<Engine::RectTransform>()) {
        selected = &DressImage(*piece, *parent);
        return;
    }
    Engine::GameObject& copy = Engine::Instantiate(*piece, parent);
    copy.SetActive(true);
    selected = &copy;
    SetLayerAndOrder();
}

Engine::GameObject& WardrobeAxolotl::DressImage(const Engine::GameObject& piece, Engine::GameObject& parent) {
    // An axolotl drawn as a user-interface image (the congratulations panel) wears the piece's picture as an
    // image over the whole attachment point: pieces are drawn on the mascot's own frame, so it fits.
    Engine::GameObject& image = GetWorld().CreateObject(piece.Name(), &parent);
    auto& rect = image.AddComponent<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& picture = image.AddComponent<Engine::UIImage>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    if (const auto* sprite = piece.GetComponent<Engine::SpriteRenderer>())
        picture.SetSprite(sprite->Sprite());
    return image;
}

void WardrobeAxolotl::SetLayerAndOrder() {
    // The pieces are drawn with the body: the same sorting order, in front of it by their own depth.
    const Engine::SpriteRenderer* own = _spriteRenderer.Get();
    if (!own) return;
    const int order = own->SortingOrder();
    std::function<void(Engine::GameObject&)> visit = [&](Engine::GameObject& object) {
        if (auto* renderer = object.GetComponent<Engine::SpriteRenderer>(); renderer && renderer != own)
            renderer->SetSortingOrder(order);
        for (Engine::Transform* child : object.GetTransform().Children())
            visit(child->Owner());
    };
    visit(GetGameObject());
}

}  // namespace Quillfin::Games::Wardrobe

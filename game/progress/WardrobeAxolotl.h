#pragma once
// Dresses an axolotl from the wardrobe data: one clothes piece on the body, one hat on the head.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/progress/WardrobeOutfitType.h"

namespace Quillfin::Games::Wardrobe {

/// On the axolotl's body sprite (the wardrobe screen's and the congratulations panel's). `_body` and
/// `_head` are the attachment points set in the scene; the pieces shown are copies of outfit templates, or,
/// for an axolotl drawn as a user-interface image (attachment points with a RectTransform), their pictures.
class WardrobeAxolotl : public Engine::Component {
public:
    /// Wears the data controller's current clothes, then its current hat.
    void UpdateOutfitsFromDataController();
    /// Shows that clothes piece; an unknown or locked name keeps the piece shown, "None" takes it off.
    void ChangeClothes(std::string_view name);
    /// The same for hats.
    void ChangeHat(std::string_view name);

    /// The pieces now shown (null when none).
    Engine::GameObject* SelectedClothes() const { return _selectedClothes.Get(); }
    Engine::GameObject* SelectedHat() const { return _selectedHat.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Change(WardrobeOutfitType type, std::string_view name, Engine::Ref<Engine::GameObject>& attachment,
                Engine::Ref<Engine::GameObject>& selected);
    Engine::GameObject& DressImage(const Engine::GameObject& piece, Engine::GameObject& parent);
    void SetLayerAndOrder();

    Engine::Ref<Engine::GameObject> _body;
    Engine::Ref<Engine::GameObject> _selectedClothes;
    Engine::Ref<Engine::GameObject> _head;
    Engine::Ref<Engine::GameObject> _selectedHat;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace Quillfin::Games::Wardrobe

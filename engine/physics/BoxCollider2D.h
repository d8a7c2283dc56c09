#pragma once
// A rectangular collider.
#include "engine/physics/Collider2D.h"

namespace Engine {

/// An axis-aligned rectangle in the object's space (it turns with the object), centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    /// Width and height in local units; 1 x 1 by default. A zero or negative side gives no shape.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    ColliderShape2D LocalShape() const override;
    void VisitFields(FieldVisitor& v) override;

private:
    Vec2 _size{1, 1};
};

}  // namespace Engine

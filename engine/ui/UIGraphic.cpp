/*
 * Hands a visitor the base colour and raycast flag, without the state tint.
 */
#include "engine/ui/UIGraphic.h"

#include "engine/scene/Fields.h"

namespace Engine {

void UIGraphic::VisitFields(FieldVisitor& v) {
    v.Field("_color", _color);
    v.Field("_raycastTarget", _raycastTarget);
}

}  // namespace Engine

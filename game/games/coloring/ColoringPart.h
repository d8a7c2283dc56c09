#pragma once
// One paintable area of a colouring page: its paint layer and the collider a finger finds it by.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/PaintLayer.h"

namespace Quillfin::Games::Coloring::Coloring {

/// Built from an area's object. Without a paint layer, or with one whose canvas could not be made, the area
/// counts as ready and never paints.
class ColoringPart {
public:
    explicit ColoringPart(Engine::GameObject& area);

    /// The area's paint layer; null when it has none or it failed.
    Engine::PaintLayer* PaintManager() const;
    Engine::Collider2D* Collider() const { return _collider.Get(); }

    /// The layer is ready to paint (or there is none to wait for).
    bool IsReady() const;
    /// Lets `finger` paint the area: input on, and the finger's strokes taken.
    void Enable(int finger);
    /// Ends `finger`'s stroke and, once no finger is left on the area, switches its input off.
    void Disable(int finger);
    /// Input off and no finger allowed, without finishing any stroke.
    void DisableInput();

private:
    Engine::Ref<Engine::PaintLayer> _paintManager;
    Engine::Ref<Engine::Collider2D> _collider;
    unsigned _fingers = 0;
};

}  // namespace Quillfin::Games::Coloring::Coloring

#pragma once
// A polyline in world units with a width and a colour, round caps and joins (connect-the-dots drawing).
#include <vector>

#include "engine/render/Renderable.h"

namespace Engine {

class LineRenderer : public Renderable {
public:
    /// Points in world units, or relative to the object's transform when UseWorldSpace() is false.
    const std::vector<Vec3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vec3> points) { _positions = std::move(points); }
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// Grows or shrinks the list; new points repeat the last one (or the origin).
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const;
    /// Out-of-range indices are ignored.
    void SetPosition(int index, Vec3 point);
    void AddPosition(Vec3 point) { _positions.push_back(point); }

    /// Line width in world units.
    float Width() const { return _width; }
    void SetWidth(float worldUnits) { _width = worldUnits; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }

    void Collect(const RenderContext& context, std::vector<DrawCommand>& out) override;
    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<Vec3> _positions;
    float _width = 0.1f;
    Color _color = Color::White();
    bool _useWorldSpace = true;
};

}  // namespace Engine

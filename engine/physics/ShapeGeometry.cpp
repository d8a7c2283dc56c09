/*
 * Places local collider shapes in the world, tests points against them and cuts free outlines into
 * convex pieces. WorldShape feeds a collider's LocalShape and Transform through Place; Contains
 * and ClosestPoint then work on the result. The polygon tests rely on counter-clockwise winding,
 * which ConvexPieces establishes and Place preserves under mirroring. The functions keep no state
 * between calls.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::ShapeGeometry {

namespace {

// Positive when b points counter-clockwise of a, negative when clockwise, zero when parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 ClosestOnSegment(Vec2 a, Vec2 b, Vec2 p) {
    const Vec2 ab = b - a;
    const float len2 = Dot(ab, ab);
    // A zero-length edge has no direction; returning its end avoids dividing by zero.
    if (len2 <= 0) return a;
    const float t = std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Convex, counter-clockwise: inside when left of (or on) every edge.
bool ConvexContains(const std::vector<Vec2>& poly, Vec2 p) {
    if (poly.size() < 3) return false;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        // The cross product is edge length times distance, so the tolerance shrinks with longer
        // edges: about 1e-6 units outside an edge of length 1, but 1e-4 outside one of length
        // 0.01.
        if (!(Cross(b - a, p - a) >= -1e-6f)) return false;  // also false for a non-finite point
    }
    return true;
}

// Points on an edge count as inside, so ear clipping refuses an ear whose cut would run through
// another corner.
bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Each segment's ends must lie strictly on opposite sides of the other. Segments that merely touch
// or overlap along a line give a zero and do not count.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

}  // namespace

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The order is scale, rotate, then move; scaling after the rotation would skew shapes under an
// uneven scale.
ColliderShape2D Place(const ColliderShape2D& local, Vec2 scale, float degrees, Vec2 position) {
    ColliderShape2D out;
    out.isCircle = local.isCircle;
    auto map = [&](Vec2 p) { return Rotate({p.x * scale.x, p.y * scale.y}, degrees) + position; };
    out.center = map(local.center);
    // A circle stays a circle under uneven scale: radius 1 with scale (-2, 1) becomes 2.
    out.radius = local.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    // A mirrored scale turns the winding over; keep every polygon counter-clockwise.
    const bool mirrored = (scale.x < 0) != (scale.y < 0);
    for (const auto& poly : local.polygons) {
        std::vector<Vec2> placed;
        placed.reserve(poly.size());
        for (Vec2 p : poly)
            placed.push_back(map(p));
        if (mirrored) std::reverse(placed.begin(), placed.end());
        out.polygons.push_back(std::move(placed));
    }
    return out;
}

ColliderShape2D WorldShape(const Collider2D& collider) {
    const Transform& t = collider.GetTransform();
    const Vec3 scale = t.LossyScale();
    return Place(collider.LocalShape(), {scale.x, scale.y}, t.Rotation(), t.Position().XY());
}

bool IsEmpty(const ColliderShape2D& shape) {
    return shape.isCircle ? !(shape.radius > 0) : shape.polygons.empty();
}

bool Contains(const ColliderShape2D& shape, Vec2 point) {
    if (shape.isCircle) {
        const Vec2 d = point - shape.center;
        return shape.radius > 0 && Dot(d, d) <= shape.radius * shape.radius;
    }
    return std::any_of(shape.polygons.begin(), shape.polygons.end(),
                       [point](const auto& poly) { return ConvexContains(poly, point); });
}

Vec2 ClosestPoint(const ColliderShape2D& shape, Vec2 point) {
    if (IsEmpty(shape) || Contains(shape, point)) return point;
    if (shape.isCircle) {
        const Vec2 d = point - shape.center;
        const float len = d.Length();
        // Contains has already failed, so for a finite point len exceeds the radius and cannot be
        // zero.
        return shape.center + d * (shape.radius / len);
    }
    Vec2 best = point;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& poly : shape.polygons)
        for (size_t i = 0; i < poly.size(); ++i) {
            const Vec2 c = ClosestOnSegment(poly[i], poly[(i + 1) % poly.size()], point);
            const float d = Dot(c - point, c - point);
            if (d < bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
    return best;
}

// Shoelace sum, positive for counter-clockwise. The square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 +
// 1 + 0, giving area 1.
float SignedArea(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline) {
    // Drop non-finite corners and repeated ones (which would make zero-length edges).
    std::erase_if(outline, [](Vec2 p) { return !std::isfinite(p.x) || !std::isfinite(p.y); });
    std::vector<Vec2> pts;
    for (Vec2 p : outline)
        if (pts.empty() || (p - pts.back()).Length() > 1e-6f) pts.push_back(p);
    // The outline closes by itself, so a last corner repeating the first would make a zero-length
    // edge.
    while (pts.size() > 1 && (pts.front() - pts.back()).Length() <= 1e-6f)
        pts.pop_back();
    if (pts.size() < 3) return {};
    for (size_t i = 0; i < pts.size(); ++i)
        for (size_t j = i + 1; j < pts.size(); ++j) {
            const size_t in = (i + 1) % pts.size(), jn = (j + 1) % pts.size();
            if (in == j || jn == i) continue;  // neighbouring edges share a corner
            if (SegmentsCross(pts[i], pts[in], pts[j], pts[jn])) return {};
        }
    const float area = SignedArea(pts);
    // Dividing by a vanishing area is not the concern: with no clear sign the winding cannot be
    // decided.
    if (std::fabs(area) < 1e-9f) return {};
    if (area < 0) std::reverse(pts.begin(), pts.end());
    // A convex outline the physics takes whole (Box2D polygons have at most 8 corners).
    bool convex = true;
    // Turn signs suffice only because crossing outlines were rejected above; a pentagram also
    // turns the same way at each corner.
    for (size_t i = 0; i < pts.size() && convex; ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()], c = pts[(i + 2) % pts.size()];
        if (Cross(b - a, c - b) < 0) convex = false;
    }
    if (convex && pts.size() <= 8) return {pts};

    // Ear clipping: O(n^3) at worst, fine for hand-made outlines of a few dozen corners.
    std::vector<std::vector<Vec2>> triangles;
    std::vector<Vec2> rest = pts;
    // Each pass removes one corner, so the loop ends. For the L shape (0,0), (2,0), (2,1), (1,1),
    // (1,2), (0,2), the ear at (0,0) is refused because (1,1) lies on its cut; the one at (2,0)
    // goes first, and four triangles result.
    while (rest.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < rest.size(); ++i) {
            const size_t n = rest.size();
            const Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            const float turn = Cross(b - a, c - b);
            if (turn < 0) continue;  // reflex corner
            if (turn == 0) {         // a straight corner adds nothing: drop it
                rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                const Vec2 p = rest[k];
                // Compared by value, so another corner at the same position as a, b or c does not
                // block the ear either.
                if (p == a || p == b || p == c) continue;
                if (PointInTriangle(p, a, b, c)) empty = false;
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return {};  // numerically stuck: better no shape than a wrong one
    }
    // The last three corners may have become collinear; such a sliver has no area and is left out.
    if (Cross(rest[1] - rest[0], rest[2] - rest[1]) > 0) triangles.push_back(rest);
    return triangles;
}

}  // namespace Engine::ShapeGeometry

#pragma once
// Polygon helpers behind image geometry: rounded rectangles, fill amounts as half-plane cuts and
// radial sweeps, and a one-pixel soft fringe along outlines so rounded shapes look smooth.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Mathf.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace eng::uishape {

struct Polygon {
  std::vector<glm::vec2> points;
  std::vector<bool> outline;  // outline[i]: the edge points[i] -> points[i + 1] is on the shape's edge
  int fanCenter = -1;         // index to fan the triangles from; -1: the centroid
  bool empty() const { return points.size() < 3; }
};

Polygon RectPolygon(const UiRect& rect);
// Counter-clockwise; the radius is clamped to half the shorter side.
Polygon RoundedRectPolygon(const UiRect& rect, float radius, float pixelsPerUnit);
// Keeps the part where dot(p, normal) <= offset.
Polygon ClipHalfPlane(const Polygon& shape, glm::vec2 normal, float offset);
// The part of a convex shape swept from `startAngle` by `sweep` radians around `pivot`
// (negative sweep: clockwise). The pivot must lie inside or on the edge of the shape.
Polygon RadialSweep(const Polygon& shape, glm::vec2 pivot, float startAngle, float sweep);
float SignedArea(const Polygon& shape);

// Maps own-space positions to texture coordinates.
struct UvMap {
  UiRect rect;
  glm::vec2 uvLo{0.0f};
  glm::vec2 uvHi{1.0f};
  glm::vec2 operator()(glm::vec2 p) const;
};

// Triangles of the polygon, plus a fringe of `feather` units fading to transparent outside the
// outline edges (0: none).
void Emit(UiMesh& mesh, UiMeshPart& part, const Polygon& shape, const UvMap& uv, Color color, float feather);

}  // namespace eng::uishape

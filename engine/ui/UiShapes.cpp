/*
 * Builds 2D outlines as point lists and turns them into triangles. A shape starts as a plain or
 * rounded rectangle, may be cut by a half-plane or a radial sweep, and then goes to Emit, which
 * writes vertices and indices into a mesh part. The cuts carry one flag per edge, so cut edges
 * stay hard while the real outline gets the soft fringe. Points and flags must keep the same
 * length, since ClipHalfPlane and Emit index them together.
 */
#include "engine/ui/UiShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace eng::uishape {

namespace {

constexpr float kTwoPi = 2.0f * mathf::kPi;
constexpr float kEps = 1e-5f;

glm::vec2 Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Farthest point where the ray from `origin` along `dir` crosses the shape's edges.
glm::vec2 RayExit(const Polygon& shape, glm::vec2 origin, glm::vec2 dir) {
  // Each edge is solved as origin + dir * t = a + e * u with 2D cross products; -1 means nothing
  // was hit, and the origin itself is then returned.
  float best = -1.0f;
  const std::size_t n = shape.points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = shape.points[i];
    const glm::vec2 e = shape.points[(i + 1) % n] - a;
    const float denom = dir.x * e.y - dir.y * e.x;
    if (std::abs(denom) < 1e-9f) continue;
    const glm::vec2 w = a - origin;
    const float t = (w.x * e.y - w.y * e.x) / denom;
    const float u = (w.x * dir.y - w.y * dir.x) / denom;
    // A t near zero is an edge the origin lies on, so it is passed over and the far side wins. The
    // slack on u keeps a ray through a corner from slipping between two edges.
    if (t > kEps && u >= -1e-4f && u <= 1.0f + 1e-4f) best = std::max(best, t);
  }
  return best > 0.0f ? origin + dir * best : origin;
}

}  // namespace

// Runs counter-clockwise from the bottom-left corner, the same direction as the rounded version.
Polygon RectPolygon(const UiRect& r) {
  Polygon p;
  p.points = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  p.outline.assign(4, true);
  return p;
}

Polygon RoundedRectPolygon(const UiRect& r, float radius, float pixelsPerUnit) {
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  if (radius <= 0.0f) return RectPolygon(r);
  // Enough segments that the arc looks round at its size on screen.
  const float radiusPx = radius * std::max(pixelsPerUnit, 0.01f);
  // Grows with the square root of the on-screen radius: 16 px gives 4 * 2 + 2 = 10 segments per
  // corner, so 44 points in all.
  const int segments = std::clamp(static_cast<int>(std::sqrt(radiusPx) * 2.0f) + 2, 3, 24);
  const glm::vec2 centers[4] = {{r.x + radius, r.y + radius},
                                {r.x + r.width - radius, r.y + radius},
                                {r.x + r.width - radius, r.y + r.height - radius},
                                {r.x + radius, r.y + r.height - radius}};
  Polygon p;
  for (int corner = 0; corner < 4; ++corner) {
    const float start = mathf::kPi + corner * mathf::kPi * 0.5f;  // bottom-left arc starts pointing left
    // Both arc ends are included, so the straight sides are simply the edges between one arc and
    // the next. At the largest radius such a side can shrink to nothing, which Emit tolerates.
    for (int s = 0; s <= segments; ++s) {
      const float a = start + (mathf::kPi * 0.5f) * s / segments;
      p.points.push_back(centers[corner] + Direction(a) * radius);
    }
  }
  p.outline.assign(p.points.size(), true);
  return p;
}

// Walks the edges once, keeping inside points and adding a point where an edge crosses the line.
// Points exactly on the line count as inside. The result fans from its centroid, whatever the
// input's fanCenter was.
Polygon ClipHalfPlane(const Polygon& shape, glm::vec2 normal, float offset) {
  Polygon out;
  const std::size_t n = shape.points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 cur = shape.points[i];
    const glm::vec2 next = shape.points[(i + 1) % n];
    const float dc = glm::dot(cur, normal) - offset;
    const float dn = glm::dot(next, normal) - offset;
    const bool curIn = dc <= 0.0f;
    const bool nextIn = dn <= 0.0f;
    if (curIn) {
      out.points.push_back(cur);
      out.outline.push_back(shape.outline[i]);
    }
    if (curIn != nextIn) {
      // Exactly one end is inside here, so dc and dn differ and the division holds. With normal
      // (1, 0) and offset 4, an edge from x = 0 to x = 10 has dc = -4 and dn = 6, giving t = 0.4
      // and x = 4.
      const float t = dc / (dc - dn);
      out.points.push_back(cur + (next - cur) * t);
      // Leaving the kept side the new edge runs along the cut; entering it runs along the shape.
      out.outline.push_back(curIn ? false : shape.outline[i]);
    }
  }
  if (out.points.size() < 3) return {};
  return out;
}

// Builds pivot, start-ray exit, the corners passed on the way, end-ray exit. For a square from 0
// to 2 with pivot (1, 1), start pi/2 and sweep -pi/2, that is (1, 1), (1, 2), (2, 2), (2, 1). A
// negative sweep yields clockwise points.
Polygon RadialSweep(const Polygon& shape, glm::vec2 pivot, float startAngle, float sweep) {
  const float amount = std::abs(sweep);
  if (amount <= kEps || shape.empty()) return {};
  if (amount >= kTwoPi - kEps) return shape;
  const float sign = sweep < 0.0f ? -1.0f : 1.0f;
  struct Corner {
    float rel;
    glm::vec2 p;
  };
  std::vector<Corner> corners;
  for (const glm::vec2& v : shape.points) {
    const glm::vec2 d = v - pivot;
    // A corner sitting on the pivot has no angle and is already in the result as the pivot.
    if (glm::dot(d, d) < 1e-10f) continue;
    float rel = sign * (std::atan2(d.y, d.x) - startAngle);
    rel = std::fmod(rel, kTwoPi);
    if (rel < 0.0f) rel += kTwoPi;
    // Corners on the start or end ray are dropped, since RayExit adds those points itself.
    if (rel > 1e-4f && rel < amount - 1e-4f) corners.push_back({rel, v});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.rel < b.rel; });
  Polygon out;
  out.points.push_back(pivot);
  out.outline.push_back(false);
  out.points.push_back(RayExit(shape, pivot, Direction(startAngle)));
  out.outline.push_back(true);
  for (const Corner& c : corners) {
    out.points.push_back(c.p);
    out.outline.push_back(true);
  }
  out.points.push_back(RayExit(shape, pivot, Direction(startAngle + sign * amount)));
  out.outline.push_back(false);
  // Past half a turn the slice is concave at the pivot, so only a fan from the pivot is sure to
  // stay inside it.
  out.fanCenter = 0;
  return out;
}

// Shoelace sum, positive for counter-clockwise points; doubles limit the rounding when large
// products nearly cancel.
float SignedArea(const Polygon& shape) {
  double a = 0.0;
  const std::size_t n = shape.points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 p = shape.points[i];
    const glm::vec2 q = shape.points[(i + 1) % n];
    a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return static_cast<float>(a * 0.5);
}

glm::vec2 UvMap::operator()(glm::vec2 p) const {
  // The floor avoids dividing by zero on a flat rect. Points outside the rect extrapolate past the
  // uv range, as fringe vertices do.
  const glm::vec2 size = glm::max(rect.size(), glm::vec2(1e-6f));
  return uvLo + (p - rect.min()) / size * (uvHi - uvLo);
}

void Emit(UiMesh& mesh, UiMeshPart& part, const Polygon& shape, const UvMap& uv, Color color, float feather) {
  if (shape.empty()) return;
  const std::size_t n = shape.points.size();
  const std::uint32_t base = static_cast<std::uint32_t>(part.vertices.size());
  for (const glm::vec2& p : shape.points) mesh.AddVertex(part, p, uv(p), color);
  if (shape.fanCenter >= 0) {
    const std::uint32_t c = base + static_cast<std::uint32_t>(shape.fanCenter);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t j = (i + 1) % n;
      // The two edges touching the fan center would give triangles without area.
      if (static_cast<int>(i) == shape.fanCenter || static_cast<int>(j) == shape.fanCenter) continue;
      mesh.AddTriangle(part, c, base + static_cast<std::uint32_t>(i), base + static_cast<std::uint32_t>(j));
    }
  } else {
    glm::vec2 centroid(0.0f);
    for (const glm::vec2& p : shape.points) centroid += p;
    centroid /= static_cast<float>(n);
    const std::uint32_t c = mesh.AddVertex(part, centroid, uv(centroid), color);
    for (std::size_t i = 0; i < n; ++i) {
      mesh.AddTriangle(part, c, base + static_cast<std::uint32_t>(i), base + static_cast<std::uint32_t>((i + 1) % n));
    }
  }
  if (feather <= 0.0f) return;

  // Soft fringe: a strip outside every outline edge, fading to transparent, and a wedge at each
  // joint of two outline edges.
  const float outwardSign = SignedArea(shape) >= 0.0f ? 1.0f : -1.0f;
  // Keeps the color and drops only the alpha, so the fringe fades without shifting in hue.
  Color clear = color;
  clear.a = 0.0f;
  std::vector<glm::vec2> normals(n, glm::vec2(0.0f));
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 d = shape.points[(i + 1) % n] - shape.points[i];
    const float len = glm::length(d);
    // For counter-clockwise points (d.y, -d.x) points outward: a bottom edge (1, 0) gives (0, -1).
    // Edges too short to have a direction keep a zero normal and get no strip.
    if (len > 1e-7f) normals[i] = outwardSign * glm::vec2(d.y, -d.x) / len;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!shape.outline[i] || normals[i] == glm::vec2(0.0f)) continue;
    const std::size_t j = (i + 1) % n;
    const glm::vec2 a = shape.points[i], b = shape.points[j];
    const glm::vec2 ao = a + normals[i] * feather, bo = b + normals[i] * feather;
    const std::uint32_t ia = base + static_cast<std::uint32_t>(i);
    const std::uint32_t ib = base + static_cast<std::uint32_t>(j);
    const std::uint32_t iao = mesh.AddVertex(part, ao, uv(ao), clear);
    const std::uint32_t ibo = mesh.AddVertex(part, bo, uv(bo), clear);
    mesh.AddTriangle(part, ia, ib, ibo);
    mesh.AddTriangle(part, ia, ibo, iao);
    // The strips of two neighboring edges leave a gap at a convex corner; this triangle fills it.
    const std::size_t prev = (i + n - 1) % n;
    if (shape.outline[prev] && normals[prev] != glm::vec2(0.0f)) {
      const glm::vec2 po = a + normals[prev] * feather;
      const std::uint32_t ipo = mesh.AddVertex(part, po, uv(po), clear);
      mesh.AddTriangle(part, ia, ipo, iao);
    }
  }
}

}  // namespace eng::uishape

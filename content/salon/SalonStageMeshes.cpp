/*
 * Builds the salon's procedural meshes by sweeping or sampling simple shapes into vertices with
 * normals and uvs, joining them by index into quads and triangles, and finishing them as an
 * eng::Mesh. Lathe and Tube are the two sweeps: Capsule only makes a profile for Lathe, and Torus
 * only makes a ring of points for Tube. HeartOutline returns bare points and builds no mesh. Each
 * builder fills its own local assembler, so calls share no state and can come in any order.
 */
#include "content/salon/SalonStageMeshes.h"
#include "engine/render/MeshAssembler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float kTau = 6.28318530717958647692f;

using MeshParts = eng::MeshAssembler;

// Outward normal of a profile point in the (radius, height) plane: the profile runs upwards,
// so its outside is to the right of the direction of travel.
glm::vec2 ProfileNormal(glm::vec2 dir) {
  // A wall going straight up, dir (0, 1), gives (1, 0), which points away from the axis. A profile
  // listed from top to bottom would turn its normals inwards.
  glm::vec2 n(dir.y, -dir.x);
  float len = glm::length(n);
  // A zero direction, as from coinciding points, falls back to pointing straight out from the axis
  // instead of dividing by zero.
  return len > 1e-8f ? n / len : glm::vec2(1, 0);
}

// Any unit vector at right angles to `t`.
glm::vec3 Perpendicular(glm::vec3 t) {
  // Crossing with an axis nearly parallel to t would give a vector close to zero, so a steep t
  // switches from y to x.
  glm::vec3 a = std::abs(t.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  return glm::normalize(glm::cross(t, a));
}

}  // namespace

std::shared_ptr<eng::Mesh> SalonStageMeshes::Lathe(const std::vector<glm::vec2>& profile, int segments) {
  segments = std::max(3, segments);
  MeshParts m;
  // Must come before the calls to back() and front() below, which need at least one point.
  if (profile.size() < 2) return m.Finish("Lathe");
  // Length along the profile, for the v coordinate.
  std::vector<float> along(profile.size(), 0.0f);
  for (std::size_t i = 1; i < profile.size(); ++i) along[i] = along[i - 1] + glm::length(profile[i] - profile[i - 1]);
  // The floor keeps the v division finite when all the points coincide.
  const float total = std::max(along.back(), 1e-6f);
  const auto same = [&](std::size_t a, std::size_t b) { return glm::length(profile[a] - profile[b]) < 1e-7f; };

  std::vector<std::uint32_t> ringStart;
  for (std::size_t i = 0; i < profile.size(); ++i) {
    // A repeated point is a crease: each copy takes the normal of its own side only.
    glm::vec2 dir(0.0f);
    const bool hasPrev = i > 0 && !same(i, i - 1);
    const bool hasNext = i + 1 < profile.size() && !same(i, i + 1);
    // Last point, or first copy of a crease: only the segment arriving here shapes the normal. The
    // next branch does the same with the segment leaving, for the first point or the second copy.
    if (hasPrev && (i + 1 >= profile.size() || same(i, i + 1))) {
      dir = profile[i] - profile[i - 1];
    } else if (hasNext && (i == 0 || same(i, i - 1))) {
      dir = profile[i + 1] - profile[i];
    } else if (hasPrev && hasNext) {
      // Both directions are normalised first, so a long segment doesn't outweigh a short one in
      // the smooth normal.
      dir = glm::normalize(profile[i + 1] - profile[i]) + glm::normalize(profile[i] - profile[i - 1]);
    }
    const glm::vec2 n2 = ProfileNormal(dir);
    ringStart.push_back(static_cast<std::uint32_t>(m.pos.size()));
    // The ring's first position is added again at the end with u = 1, so 32 segments make 33
    // vertices. Sharing one vertex would squeeze the whole texture backwards into the last
    // segment.
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / segments;
      float c = std::cos(u * kTau), sn = std::sin(u * kTau);
      glm::vec3 p(profile[i].x * c, profile[i].y, profile[i].x * sn);
      glm::vec3 n(n2.x * c, n2.y, n2.x * sn);
      m.Add(p, n, {u, along[i] / total});
    }
  }
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    // The two rings of a crease lie on top of each other, so quads between them would have no
    // area.
    if (same(i, i + 1)) continue;
    for (int s = 0; s < segments; ++s) {
      std::uint32_t a = ringStart[i] + s, b = ringStart[i + 1] + s;
      m.Quad(a, a + 1, b + 1, b);
    }
  }
  // Flat caps on open ends.
  for (int end = 0; end < 2; ++end) {
    const glm::vec2 p = end == 0 ? profile.front() : profile.back();
    // An end on the axis is already closed. The tolerance matters for Capsule, whose pole radius
    // comes from a cosine and may not be exactly 0.
    if (p.x <= 1e-6f) continue;
    const glm::vec3 n(0, end == 0 ? -1.0f : 1.0f, 0);
    auto centre = m.Add({0, p.y, 0}, n, {0.5f, 0.5f});
    std::uint32_t first = static_cast<std::uint32_t>(m.pos.size());
    for (int s = 0; s <= segments; ++s) {
      float a = static_cast<float>(s) / segments * kTau;
      m.Add({p.x * std::cos(a), p.y, p.x * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) m.Triangle(centre, first + s, first + s + 1);
  }
  return m.Finish("Lathe");
}

std::shared_ptr<eng::Mesh> SalonStageMeshes::RoundedBox(const glm::vec3& size, float radius, int cornerSegments) {
  const glm::vec3 h = glm::max(size * 0.5f, glm::vec3(1e-4f));
  // Staying just under half the smallest side keeps the inner box from collapsing to zero
  // thickness.
  const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}) * 0.999f);
  const int k = std::max(1, cornerSegments);
  const glm::vec3 inner = h - glm::vec3(r);
  // Sample positions along one axis: through the round at one end, across the flat middle in
  // one step, through the round at the other end.
  auto samples = [&](float half, float in) {
    std::vector<float> v;
    // With half 0.5, in 0.4 and k = 4 this gives -0.5, -0.475, -0.45, -0.425, -0.4, and the next
    // loop mirrors it from 0.4 to 0.5.
    for (int j = 0; j <= k; ++j) v.push_back(-half + (half - in) * static_cast<float>(j) / k);
    for (int j = 0; j <= k; ++j) v.push_back(in + (half - in) * static_cast<float>(j) / k);
    return v;
  };
  MeshParts m;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      const std::vector<float> us = samples(h[ua], inner[ua]);
      const std::vector<float> vs = samples(h[va], inner[va]);
      const auto base = static_cast<std::uint32_t>(m.pos.size());
      for (float vv : vs) {
        for (float uu : us) {
          glm::vec3 p(0.0f);
          p[axis] = side * h[axis];
          p[ua] = uu;
          p[va] = vv;
          // The nearest point of the inner box; pushing out from it by r makes the rounding. With
          // h 0.5 and r 0.1, (0.5, 0.5, 0) has its core at (0.4, 0.4, 0) and lands near (0.471,
          // 0.471, 0). Neighbouring faces compute the same position and normal along their common
          // edge, so they meet without a gap.
          glm::vec3 core = glm::clamp(p, -inner, inner);
          glm::vec3 d = p - core;
          glm::vec3 n = glm::length(d) > 1e-8f ? glm::normalize(d) : glm::vec3(0.0f);
          // With radius 0 the point is its own core and d is zero, so the face's own direction
          // serves as normal.
          if (glm::length(n) < 0.5f) n[axis] = side;
          glm::vec3 q = r > 0.0f ? core + n * r : p;
          m.Add(q, n, {uu / (2.0f * h[ua]) + 0.5f, vv / (2.0f * h[va]) + 0.5f});
        }
      }
      const auto row = static_cast<std::uint32_t>(us.size());
      for (std::uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < row; ++i) {
          std::uint32_t a = base + j * row + i;
          m.Quad(a, a + 1, a + row + 1, a + row);
        }
      }
    }
  }
  return m.Finish("RoundedBox");
}

std::shared_ptr<eng::Mesh> SalonStageMeshes::Tube(const std::vector<glm::vec3>& points, float radius, bool closed,
                                                  int sides) {
  sides = std::max(3, sides);
  MeshParts m;
  const std::size_t n = points.size();
  if (n < 2) return m.Finish("Tube");
  auto tangentAt = [&](std::size_t i) {
    glm::vec3 prev = i > 0 ? points[i - 1] : (closed ? points[n - 1] : points[i]);
    glm::vec3 next = i + 1 < n ? points[i + 1] : (closed ? points[0] : points[i]);
    glm::vec3 t = next - prev;
    return glm::length(t) > 1e-8f ? glm::normalize(t) : glm::vec3(0, 1, 0);
  };
  // Parallel-transported frame, so the tube does not twist.
  glm::vec3 normal = Perpendicular(tangentAt(0));
  // A closed tube visits its first point again, giving the joining ring its own vertices with v =
  // 1.
  const std::size_t rings = closed ? n + 1 : n;
  for (std::size_t i = 0; i < rings; ++i) {
    const std::size_t pi = i % n;
    const glm::vec3 t = tangentAt(pi);
    // Removes the part of the previous normal that lies along the new tangent, carrying the frame
    // on with the least turn. The line after restarts it if nothing is left.
    normal = glm::cross(glm::cross(t, normal), t);
    normal = glm::length(normal) > 1e-6f ? glm::normalize(normal) : Perpendicular(t);
    const glm::vec3 binormal = glm::cross(t, normal);
    for (int s = 0; s <= sides; ++s) {
      float a = static_cast<float>(s) / sides * kTau;
      glm::vec3 d = normal * std::cos(a) + binormal * std::sin(a);
      // Here v counts rings, not length, so unevenly spaced points stretch a texture.
      m.Add(points[pi] + d * radius, d, {static_cast<float>(s) / sides, static_cast<float>(i) / (rings - 1)});
    }
  }
  const auto row = static_cast<std::uint32_t>(sides + 1);
  for (std::uint32_t i = 0; i + 1 < rings; ++i) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(sides); ++s) {
      std::uint32_t a = i * row + s;
      m.Quad(a, a + 1, a + row + 1, a + row);
    }
  }
  if (!closed) {
    // Round-ish ends: flat discs.
    for (int end = 0; end < 2; ++end) {
      const std::size_t pi = end == 0 ? 0 : n - 1;
      const glm::vec3 t = tangentAt(pi) * (end == 0 ? -1.0f : 1.0f);
      // Relies on the side rings being the first vertices added: 3 points with 12 sides put the
      // last ring at 2 * 13 = 26.
      const std::uint32_t ringFirst = end == 0 ? 0 : static_cast<std::uint32_t>((rings - 1) * row);
      auto centre = m.Add(points[pi], t, {0.5f, 0.5f});
      const auto first = static_cast<std::uint32_t>(m.pos.size());
      // The rim is copied with the disc's normal to keep a hard edge against the round side.
      for (std::uint32_t s = 0; s <= static_cast<std::uint32_t>(sides); ++s) m.Add(m.pos[ringFirst + s], t, {0.5f, 0.5f});
      for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(sides); ++s) m.Triangle(centre, first + s, first + s + 1);
    }
  }
  return m.Finish("Tube");
}

std::shared_ptr<eng::Mesh> SalonStageMeshes::Torus(float ringRadius, float tubeRadius, int segments, int sides) {
  segments = std::max(3, segments);
  std::vector<glm::vec3> ring;
  for (int i = 0; i < segments; ++i) {
    float a = static_cast<float>(i) / segments * kTau;
    ring.push_back({ringRadius * std::cos(a), 0.0f, ringRadius * std::sin(a)});
  }
  return Tube(ring, tubeRadius, true, sides);
}

std::shared_ptr<eng::Mesh> SalonStageMeshes::MetricPanel(float width, float height) {
  MeshParts m;
  const glm::vec3 n(0, 0, -1);
  const float hx = width * 0.5f, hy = height * 0.5f;
  // A 4 by 3 panel ends at uv (4, 3), so its texture has to repeat.
  auto a = m.Add({-hx, -hy, 0}, n, {0, 0});
  auto b = m.Add({hx, -hy, 0}, n, {width, 0});
  auto c = m.Add({hx, hy, 0}, n, {width, height});
  auto d = m.Add({-hx, hy, 0}, n, {0, height});
  m.Quad(a, b, c, d);
  return m.Finish("MetricPanel");
}

std::shared_ptr<eng::Mesh> SalonStageMeshes::Capsule(float radius, float height, int segments) {
  // A height below twice the radius leaves no straight part, and the result is a sphere 2 * radius
  // tall.
  const float half = std::max(height * 0.5f - radius, 0.0f);
  std::vector<glm::vec2> profile;
  const int steps = 8;
  for (int i = 0; i <= steps; ++i) {
    float a = -kTau * 0.25f + kTau * 0.25f * i / steps;
    profile.push_back({radius * std::cos(a), -half + radius * std::sin(a)});
  }
  // The straight side needs no points of its own: it is the segment from the last point of the
  // lower arc to the first of this one.
  for (int i = 0; i <= steps; ++i) {
    float a = kTau * 0.25f * i / steps;
    profile.push_back({radius * std::cos(a), half + radius * std::sin(a)});
  }
  return Lathe(profile, segments);
}

std::vector<glm::vec3> SalonStageMeshes::HeartOutline(float size, int points) {
  // The classic heart curve, scaled so it spans `size` across.
  std::vector<glm::vec3> out;
  const float s = size / 34.0f;
  // The starting point isn't repeated at the end, so Tube needs closed = true to complete the
  // outline.
  for (int i = 0; i < points; ++i) {
    float t = static_cast<float>(i) / points * kTau;
    float x = 16.0f * std::pow(std::sin(t), 3.0f);
    float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    // The curve runs from -17 at the tip to about 12 at the lobes; adding 3 roughly centres it on
    // the origin.
    out.push_back({x * s, (y + 3.0f) * s, 0.0f});
  }
  return out;
}

/*
 * Turns outlines, paths, radius functions and cross-sections into closed, smooth meshes. Limb
 * hands a profile to the lathe; the other three builders lay down a pole vertex, a run of rings
 * and a second pole, then stitch them with Fan at the ends and Band between neighbours. Stitching
 * works from each ring's first index plus a shared vertex count, so a ring's vertices must be
 * added consecutively and every ring needs the same number. SphereArc supplies points on a sphere,
 * a path of the kind TaperedTube accepts.
 */
#include "content/customers/CustomerMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/salon/SalonStageMeshes.h"
#include "engine/render/MeshAssembler.h"

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kTau = 2.0f * kPi;

using SoftMesh = eng::MeshAssembler;

// Expects a unit vector. Within about 26 degrees of vertical (|y| of 0.9 or more) it crosses with
// x instead of y, because the product with a nearly parallel axis shrinks towards zero and cannot
// be normalised reliably.
glm::vec3 AnyPerpendicular(glm::vec3 t) {
  const glm::vec3 a = std::abs(t.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  return glm::normalize(glm::cross(t, a));
}

}  // namespace

// The profile is two quarter circles, and the tapering side is simply the gap between them. With
// length 0.3, top 0.04 and bottom 0.03 it runs from y -0.33 through (0.03, -0.3) and (0.04, 0) up
// to y 0.04, so the mesh is longer than `length` by both radii.
std::shared_ptr<eng::Mesh> CustomerMeshes::Limb(float length, float top, float bottom, int segments) {
  std::vector<glm::vec2> profile;
  const int steps = 6;
  for (int i = 0; i <= steps; ++i) {
    const float a = -0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / steps;
    profile.push_back({bottom * std::cos(a), -length + bottom * std::sin(a)});
  }
  for (int i = 0; i <= steps; ++i) {
    const float a = 0.5f * kPi * static_cast<float>(i) / steps;
    profile.push_back({top * std::cos(a), top * std::sin(a)});
  }
  // The cosine of a rounded quarter turn is not exactly zero, so both ends are pinned to the axis.
  profile.front().x = 0.0f;
  profile.back().x = 0.0f;
  auto mesh = SalonStageMeshes::Lathe(profile, segments);
  mesh->name = "Limb";
  return mesh;
}

std::shared_ptr<eng::Mesh> CustomerMeshes::TaperedTube(const std::vector<glm::vec3>& points,
                                                       const std::vector<float>& radii, int sides) {
  SoftMesh m;
  sides = std::max(3, sides);
  const std::size_t n = points.size();
  if (n < 2 || radii.empty()) return m.Finish("TaperedTube", SoftMesh::Normals::Smooth);
  // Radii {0.02, 0.01} over four points give 0.02, 0.01, 0.01, 0.01.
  const auto radiusAt = [&](std::size_t i) { return radii[std::min(i, radii.size() - 1)]; };
  // Inner points take the direction between their two neighbours, which halves the bend at a
  // corner; end points use their single segment. Coinciding neighbours have no direction and fall
  // back to straight up.
  const auto tangentAt = [&](std::size_t i) {
    const glm::vec3 d = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
    return glm::length(d) > 1e-9f ? glm::normalize(d) : glm::vec3(0, 1, 0);
  };
  // Rings: the round start cap, the path, the round end cap; a parallel-transported frame
  // keeps the tube from twisting.
  struct Ring {
    glm::vec3 centre, tangent;
    float radius;
  };
  std::vector<Ring> rings;
  const int capSteps = 5;
  // Counts down so the rings run from the tip (90 degrees, radius almost nothing) towards the
  // path. Step 0 is left out because the ring of point 0, pushed next, already is the cap's widest
  // circle.
  for (int k = capSteps; k >= 1; --k) {
    const float a = 0.5f * kPi * static_cast<float>(k) / capSteps;
    const glm::vec3 t = tangentAt(0);
    rings.push_back({points[0] - t * radiusAt(0) * std::sin(a), t, radiusAt(0) * std::cos(a)});
  }
  for (std::size_t i = 0; i < n; ++i) rings.push_back({points[i], tangentAt(i), radiusAt(i)});
  for (int k = 1; k <= capSteps; ++k) {
    const float a = 0.5f * kPi * static_cast<float>(k) / capSteps;
    const glm::vec3 t = tangentAt(n - 1);
    rings.push_back({points[n - 1] + t * radiusAt(n - 1) * std::sin(a), t, radiusAt(n - 1) * std::cos(a)});
  }
  glm::vec3 normal = AnyPerpendicular(rings.front().tangent);
  const auto count = static_cast<std::uint32_t>(sides);
  const auto startPole = m.Add(rings.front().centre - rings.front().tangent * 1e-6f, -rings.front().tangent, {0.5f, 0.0f});
  std::vector<std::uint32_t> firsts;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const glm::vec3 t = rings[r].tangent;
    // Removes the part of the previous ring's normal that lies along this tangent. Carrying the
    // normal from ring to ring keeps vertex s of one ring opposite vertex s of the next; picking a
    // fresh perpendicular each time would wring the tube.
    normal = glm::cross(glm::cross(t, normal), t);
    normal = glm::length(normal) > 1e-6f ? glm::normalize(normal) : AnyPerpendicular(t);
    const glm::vec3 binormal = glm::cross(t, normal);
    firsts.push_back(static_cast<std::uint32_t>(m.pos.size()));
    for (int s = 0; s < sides; ++s) {
      const float a = static_cast<float>(s) / sides * kTau;
      const glm::vec3 d = normal * std::cos(a) + binormal * std::sin(a);
      m.Add(rings[r].centre + d * rings[r].radius, d, {static_cast<float>(s) / sides, static_cast<float>(r) / (rings.size() - 1)});
    }
  }
  const auto endPole = m.Add(rings.back().centre + rings.back().tangent * 1e-6f, rings.back().tangent, {0.5f, 1.0f});
  m.Fan(startPole, firsts.front(), count);
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) m.Band(firsts[r], firsts[r + 1], count);
  m.Fan(endPole, firsts.back(), count);
  return m.Finish("TaperedTube", SoftMesh::Normals::Smooth);
}

std::shared_ptr<eng::Mesh> CustomerMeshes::Blob(const std::function<float(const glm::vec3&)>& radius, int segments,
                                                int rings) {
  SoftMesh m;
  segments = std::max(3, segments);
  // Two is the least that leaves one ring between the poles, which firsts.front() and back() rely
  // on.
  rings = std::max(2, rings);
  const auto count = static_cast<std::uint32_t>(segments);
  const glm::vec3 south(0, -1, 0), north(0, 1, 0);
  const auto bottom = m.Add(south * radius(south), south, {0.5f, 0.0f});
  std::vector<std::uint32_t> firsts;
  for (int r = 1; r < rings; ++r) {
    const float theta = kPi * static_cast<float>(r) / rings;  // from the south pole up
    firsts.push_back(static_cast<std::uint32_t>(m.pos.size()));
    for (int s = 0; s < segments; ++s) {
      const float phi = kTau * static_cast<float>(s) / segments;
      // Zero phi faces +z and a quarter turn faces +x, the same sense as yaw in Direction.
      const glm::vec3 d(std::sin(theta) * std::sin(phi), -std::cos(theta), std::sin(theta) * std::cos(phi));
      m.Add(d * radius(d), d, {static_cast<float>(s) / segments, static_cast<float>(r) / rings});
    }
  }
  const auto top = m.Add(north * radius(north), north, {0.5f, 1.0f});
  m.Fan(bottom, firsts.front(), count);
  for (std::size_t r = 0; r + 1 < firsts.size(); ++r) m.Band(firsts[r], firsts[r + 1], count);
  m.Fan(top, firsts.back(), count);
  return m.Finish("Blob", SoftMesh::Normals::Smooth);
}

std::shared_ptr<eng::Mesh> CustomerMeshes::Loft(const std::vector<Section>& sections, int sides) {
  SoftMesh m;
  sides = std::max(3, sides);
  if (sections.empty()) return m.Finish("Loft", SoftMesh::Normals::Smooth);
  const auto count = static_cast<std::uint32_t>(sides);
  // Domed ends: extra sections that shrink towards the end over about half the section's size.
  std::vector<Section> all;
  const int capSteps = 5;
  // A section 0.04 to each side, 0.01 up and 0.01 down gets 0.5 * min(0.04, 0.01) = 0.005. An
  // explicit dome of 0 is kept and gives a flat end.
  const auto endDepth = [](const Section& s) {
    return s.dome >= 0.0f ? s.dome : 0.5f * std::min(s.halfWidth, 0.5f * (s.up + s.down));
  };
  // Five copies shrink at 15 to 75 degrees; 0 would repeat the section itself and 90 is the pole.
  // The front dome runs the steps backwards so that `all` stays in order from one pole to the
  // other.
  const auto dome = [&](const Section& s, float direction, bool outward) {
    const float depth = endDepth(s);
    for (int k = 1; k <= capSteps; ++k) {
      const int step = outward ? k : capSteps + 1 - k;
      const float a = 0.5f * kPi * static_cast<float>(step) / (capSteps + 1);
      Section d = s;
      d.z = s.z + direction * depth * std::sin(a);
      d.halfWidth *= std::cos(a);
      d.up *= std::cos(a);
      d.down *= std::cos(a);
      all.push_back(d);
    }
  };
  dome(sections.front(), -1.0f, false);
  all.insert(all.end(), sections.begin(), sections.end());
  dome(sections.back(), 1.0f, true);

  const Section& f = sections.front();
  const Section& b = sections.back();
  const auto startPole = m.Add({f.centre, f.z - endDepth(f)}, {0, 0, -1}, {0.5f, 0.0f});
  std::vector<std::uint32_t> firsts;
  for (std::size_t r = 0; r < all.size(); ++r) {
    const Section& s = all[r];
    firsts.push_back(static_cast<std::uint32_t>(m.pos.size()));
    // Exponent of a superellipse: roundness 2 gives 1, a plain ellipse, while 4 gives 0.5 and
    // moves the 45 degree point from 0.71 to 0.84 of the half-width, towards the corner. The floor
    // of 0.5 keeps the division finite.
    const float e = 2.0f / std::max(s.roundness, 0.5f);
    for (int k = 0; k < sides; ++k) {
      const float a = kTau * static_cast<float>(k) / sides;
      const float c = std::cos(a), sn = std::sin(a);
      const float x = s.halfWidth * std::copysign(std::pow(std::abs(c), e), c);
      // Upper and lower halves may differ in height, yet they meet because both are zero at the
      // sides.
      const float y = (sn >= 0.0f ? s.up : s.down) * std::copysign(std::pow(std::abs(sn), e), sn);
      const glm::vec3 p(s.centre.x + x, s.centre.y + y, s.z);
      m.Add(p, glm::normalize(glm::vec3(c, sn, 0.0f)), {static_cast<float>(k) / sides, static_cast<float>(r) / (all.size() - 1)});
    }
  }
  const auto endPole = m.Add({b.centre, b.z + endDepth(b)}, {0, 0, 1}, {0.5f, 1.0f});
  m.Fan(startPole, firsts.front(), count);
  for (std::size_t r = 0; r + 1 < firsts.size(); ++r) m.Band(firsts[r], firsts[r + 1], count);
  m.Fan(endPole, firsts.back(), count);
  return m.Finish("Loft", SoftMesh::Normals::Smooth);
}

glm::vec3 CustomerMeshes::Direction(float yawDegrees, float pitchDegrees) {
  const float yaw = glm::radians(yawDegrees), pitch = glm::radians(pitchDegrees);
  return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

std::vector<glm::vec3> CustomerMeshes::SphereArc(float radius, float fromYaw, float toYaw, float pitch, float sag,
                                                 int points) {
  std::vector<glm::vec3> out;
  points = std::max(2, points);
  for (int i = 0; i < points; ++i) {
    // Two points at least keep the divisor above zero. For yaw -20 to 20, pitch -15 and sag -10
    // the ends stay at pitch -15 and the middle drops to -25.
    const float t = -1.0f + 2.0f * static_cast<float>(i) / (points - 1);
    const float yaw = fromYaw + (toYaw - fromYaw) * (t * 0.5f + 0.5f);
    out.push_back(Direction(yaw, pitch + sag * (1.0f - t * t)) * radius);
  }
  return out;
}

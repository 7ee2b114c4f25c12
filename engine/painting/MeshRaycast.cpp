/*
 * Finds the nearest triangle a ray crosses. The ray is moved into mesh space once, the mesh's box
 * may reject it early, and then the triangles are tested one by one, with the best distance so far
 * as the limit for the next. The hit point and normal are carried back to world space.
 */
#include "engine/painting/MeshRaycast.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Slab test of the ray against the mesh's box (local space).
bool HitsBox(const glm::vec3& origin, const glm::vec3& dir, const Bounds& box, float maxT) {
  const glm::vec3 lo = box.min(), hi = box.max();
  float t0 = 0.0f, t1 = maxT;
  for (int k = 0; k < 3; ++k) {
    // The ray runs along this slab, so dividing would blow up. It can only hit if its origin
    // already lies between the two planes.
    if (std::abs(dir[k]) < 1e-12f) {
      if (origin[k] < lo[k] - 1e-5f || origin[k] > hi[k] + 1e-5f) return false;
      continue;
    }
    float a = (lo[k] - origin[k]) / dir[k], b = (hi[k] - origin[k]) / dir[k];
    // A negative direction meets the high plane first. For the slab 0..1, origin 3 and direction
    // -1, the values 3 and 2 are swapped to enter at 2 and leave at 3.
    if (a > b) std::swap(a, b);
    // The small padding keeps a flat box, whose entry and exit coincide, from being lost to
    // rounding.
    t0 = std::max(t0, a - 1e-5f);
    t1 = std::min(t1, b + 1e-5f);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

// On false, t and bary may be unset or hold a rejected value, so callers must check the result
// first.
bool MeshRaycast::IntersectTriangle(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a,
                                    const glm::vec3& b, const glm::vec3& c, float& t, glm::vec3& bary) {
  // Moller-Trumbore.
  const glm::vec3 e1 = b - a, e2 = c - a;
  const glm::vec3 p = glm::cross(dir, e2);
  const float det = glm::dot(e1, p);
  // The determinant vanishes when the ray is parallel to the triangle or the triangle has no area.
  // Its sign is ignored, which is what lets both sides be hit.
  if (std::abs(det) < 1e-12f) return false;
  const float inv = 1.0f / det;
  const glm::vec3 s = origin - a;
  const float u = glm::dot(s, p) * inv;
  // The tolerance stops a ray aimed at a shared edge from slipping between two neighbouring
  // triangles.
  if (u < -1e-6f || u > 1.0f + 1e-6f) return false;
  const glm::vec3 q = glm::cross(s, e1);
  const float v = glm::dot(dir, q) * inv;
  if (v < -1e-6f || u + v > 1.0f + 1e-6f) return false;
  t = glm::dot(e2, q) * inv;
  if (t < 0.0f) return false;
  bary = {1.0f - u - v, u, v};
  return true;
}

std::optional<MeshHit> MeshRaycast::Raycast(const Mesh& mesh, const glm::mat4& localToWorld, const Ray& ray,
                                            float maxDistance, bool frontFacesOnly) {
  const auto& verts = mesh.vertices();
  if (verts.empty()) return std::nullopt;
  // Work in the mesh's own space; t stays a world distance because the direction is carried
  // over unnormalised.
  const glm::mat4 toLocal = glm::inverse(localToWorld);
  const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
  // With w = 0 the translation is left out. For a mesh scaled by 2 the unit direction becomes 0.5
  // long, so t = 4 spans 2 local units, which are 4 world units.
  const glm::vec3 dir = glm::vec3(toLocal * glm::vec4(glm::normalize(ray.direction), 0.0f));
  const float localMax = std::isfinite(maxDistance) ? maxDistance : std::numeric_limits<float>::max();
  // A mesh whose box was never worked out is searched whole.
  const bool hasBox = mesh.bounds.extents != glm::vec3(0.0f);
  if (hasBox && !HitsBox(origin, dir, mesh.bounds, localMax)) return std::nullopt;
  const auto count = static_cast<std::uint32_t>(verts.size());
  std::optional<MeshHit> best;
  // Starting at the limit lets one comparison handle both the range and the nearest hit. On an
  // exact tie the later triangle wins.
  float bestT = localMax;
  for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
    const auto& tris = mesh.GetTriangles(sub);
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      const std::uint32_t ia = tris[i], ib = tris[i + 1], ic = tris[i + 2];
      if (ia >= count || ib >= count || ic >= count) continue;
      float t;
      glm::vec3 bary;
      if (!IntersectTriangle(origin, dir, verts[ia], verts[ib], verts[ic], t, bary) || t > bestT) continue;
      const glm::vec3 face = glm::cross(verts[ib] - verts[ia], verts[ic] - verts[ia]);
      const bool front = glm::dot(face, dir) < 0.0f;
      // This comes before bestT is lowered, so a skipped back face cannot hide a front face behind
      // it.
      if (frontFacesOnly && !front) continue;
      bestT = t;
      MeshHit hit;
      hit.distance = t;
      hit.barycentric = bary;
      hit.triangle = static_cast<int>(i / 3);
      hit.submesh = sub;
      const auto& uv = mesh.uv();
      // Interpolates only when there is one uv per vertex; otherwise the hit keeps uv (0, 0).
      if (uv.size() == verts.size()) hit.uv = uv[ia] * bary.x + uv[ib] * bary.y + uv[ic] * bary.z;
      hit.point = glm::vec3(localToWorld * glm::vec4(origin + dir * t, 1.0f));
      // Normals go to world space with the inverse transpose; face the ray.
      glm::vec3 n = glm::vec3(glm::transpose(toLocal) * glm::vec4(face, 0.0f));
      const float len = glm::length(n);
      n = len > 1e-12f ? n / len : -ray.direction;
      if (glm::dot(n, ray.direction) > 0.0f) n = -n;
      hit.normal = n;
      best = hit;
    }
  }
  return best;
}

}  // namespace eng

#include "engine/render/Frustum.h"

namespace eng {

Frustum Frustum::FromViewProjection(const glm::mat4& m) {
  Frustum f;
  // Rows of the matrix (glm stores columns).
  const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  f.planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  return f;
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const glm::vec4& p : planes_) {
    const glm::vec3 n(p);
    // The box's corner furthest along the plane's inward normal.
    const float reach = glm::dot(glm::abs(n), box.extents);
    if (glm::dot(n, box.center) + p.w + reach < 0.0f) return false;
  }
  return true;
}

Bounds TransformBounds(const Bounds& local, const glm::mat4& model) {
  Bounds out;
  out.center = glm::vec3(model * glm::vec4(local.center, 1.0f));
  // Extents of the transformed box: the sum of the absolute axis contributions.
  glm::vec3 e(0.0f);
  for (int axis = 0; axis < 3; ++axis) e += glm::abs(glm::vec3(model[axis])) * local.extents[axis];
  out.extents = e;
  return out;
}

}  // namespace eng

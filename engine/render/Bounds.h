/*
 * Converts a box between its stored centre and half-size and its two corners, and grows or tests
 * it with points.
 */
#pragma once
// An axis-aligned box: centre and half-size.
#include <glm/glm.hpp>

namespace eng {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
  void SetMinMax(const glm::vec3& lo, const glm::vec3& hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
  // Default bounds are a point at the origin, so growing them keeps the origin inside.
  void Encapsulate(const glm::vec3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
  bool Contains(const glm::vec3& p) const {
    return glm::all(glm::lessThanEqual(glm::abs(p - center), extents));
  }
};

}  // namespace eng

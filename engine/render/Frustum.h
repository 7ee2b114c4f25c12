#pragma once
// The six planes of what a camera sees, taken from its view-projection matrix, to leave out
// what lies wholly outside before it is drawn.
#include <array>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace eng {

class Frustum {
 public:
  // Clip space from -w to w on every axis (GL's convention).
  static Frustum FromViewProjection(const glm::mat4& viewProj);
  // False only when the box lies wholly outside one of the planes; a box crossing a corner
  // outside may still answer true (cheap and never wrong the other way).
  bool Intersects(const Bounds& worldBox) const;

 private:
  std::array<glm::vec4, 6> planes_{};  // xyz normal pointing inwards, w offset
};

// The axis-aligned box around `local` moved by `model`.
Bounds TransformBounds(const Bounds& local, const glm::mat4& model);

}  // namespace eng

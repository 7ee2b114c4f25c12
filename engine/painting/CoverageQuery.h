#pragma once
// What "painted" means when measuring how much of a texture is covered: which channel, above
// which value, inside which mask and uv region, and how finely to look.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace eng {

enum class CoverageChannel { R, G, B, A, Rgb /* the largest of r, g, b */ };

struct CoverageQuery {
  CoverageChannel channel = CoverageChannel::A;
  float threshold = 0.5f;  // a texel is painted when its value is above this
  bool below = false;      // count texels at or below the threshold instead (erased, peeled)
  // Only texels where the mask's alpha is above maskThreshold count (the mask is sampled at the
  // texel's uv, so it may have another size); none: every texel.
  std::shared_ptr<const Texture> mask;
  float maskThreshold = 0.5f;
  // Only texels whose centre lies in this uv box (min u, min v, max u, max v).
  glm::vec4 region{0.0f, 0.0f, 1.0f, 1.0f};
  // Looks at every stride-th texel in x and in y (4 is 16 times cheaper and plenty for a
  // progress bar).
  int stride = 1;
};

}  // namespace eng

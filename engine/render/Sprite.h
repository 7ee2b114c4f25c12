#pragma once
// A sprite: a rectangle of a texture, with optional nine-slice borders, in pixels.
#include <memory>

#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace eng {

class Sprite : public Asset {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<Texture> texture);
  Sprite(std::shared_ptr<Texture> texture, glm::vec4 rect);

  std::shared_ptr<Texture> texture;
  glm::vec4 rect{0.0f};    // x, y, width, height in texture pixels
  glm::vec4 border{0.0f};  // left, bottom, right, top nine-slice borders in pixels
  float pixelsPerUnit = 100.0f;
};

}  // namespace eng

#include "content/ui/UiSprites.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Assets.h"

namespace {

// Coverage of a pixel whose centre is `d` pixels outside the shape's edge (negative: inside).
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

std::shared_ptr<eng::Texture> WhiteTexture(int size) {
  auto tex = std::make_shared<eng::Texture>(size, size, eng::Color{1, 1, 1, 0});
  tex->mipmaps = true;  // shown smaller than drawn on small windows
  tex->filter = eng::Texture::Filter::Linear;
  tex->wrap = eng::Texture::Wrap::Clamp;
  return tex;
}

}  // namespace

std::shared_ptr<eng::Sprite> MakeRoundedRectSprite(int radius) {
  radius = std::clamp(radius, 1, 512);
  // A transparent pixel all round keeps filtered edges clean; two flat pixels in the middle
  // are what slicing stretches.
  const int size = 2 * radius + 4;
  auto tex = WhiteTexture(size);
  const glm::vec2 center(size * 0.5f);
  const glm::vec2 half(size * 0.5f - 1.0f);
  const float r = static_cast<float>(radius);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const glm::vec2 p = glm::abs(glm::vec2(x + 0.5f, y + 0.5f) - center);
      const glm::vec2 q = p - (half - glm::vec2(r));
      const float d = glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
      tex->SetPixel(x, y, {1, 1, 1, Coverage(d)});
    }
  }
  tex->MarkChanged();
  auto sprite = std::make_shared<eng::Sprite>(tex);
  const float border = static_cast<float>(radius + 1);
  sprite->border = {border, border, border, border};
  return sprite;
}

std::shared_ptr<eng::Sprite> MakeCircleSprite(int diameter) {
  diameter = std::clamp(diameter, 2, 1024);
  const int size = diameter + 2;
  auto tex = WhiteTexture(size);
  const glm::vec2 center(size * 0.5f);
  const float r = diameter * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - center) - r;
      tex->SetPixel(x, y, {1, 1, 1, Coverage(d)});
    }
  }
  tex->MarkChanged();
  return std::make_shared<eng::Sprite>(tex);
}

void RegisterUiSprites(eng::Assets& assets) {
  assets.RegisterLoader(kRoundedRectSprite, [] { return MakeRoundedRectSprite(64); });
  assets.RegisterLoader(kCircleSprite, [] { return MakeCircleSprite(128); });
}

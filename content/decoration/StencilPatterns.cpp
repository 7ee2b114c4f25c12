#include "content/decoration/StencilPatterns.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace stencil_patterns {
namespace {

constexpr float kPi = 3.14159265f;
// Width of the soft edge, in uv units.
constexpr float kEdge = 0.012f;

// 1 inside (negative distance), 0 outside, smooth across the edge.
float Inside(float signedDistance) { return std::clamp(0.5f - signedDistance / kEdge, 0.0f, 1.0f); }

// The nail is about 1.6 times longer than wide: uv scaled so shapes keep their proportions.
glm::vec2 Square(float u, float v) { return {u, v * 1.6f}; }

// Repeats the plane in cells of `size`, every other row shifted by half a cell.
glm::vec2 Cell(glm::vec2 p, glm::vec2 size, bool staggered) {
  float row = std::floor(p.y / size.y);
  if (staggered && static_cast<int>(row) % 2 != 0) p.x += size.x * 0.5f;
  return glm::vec2(p.x - size.x * (std::floor(p.x / size.x) + 0.5f), p.y - size.y * (row + 0.5f));
}

float Star(glm::vec2 p, float radius) {
  // A five-pointed star: the radius swings between the inner and the outer points.
  float angle = std::atan2(p.x, p.y);
  float sector = 2.0f * kPi / 5.0f;
  float a = std::fmod(angle + kPi * 2.0f + sector * 0.5f, sector) - sector * 0.5f;
  float edge = radius * (0.45f + 0.55f * std::pow(std::abs(std::cos(a * 2.5f)), 3.0f));
  return glm::length(p) - edge;
}

float Heart(glm::vec2 p, float size) {
  p /= size;
  p.y = -p.y + 0.25f;
  float x = p.x, y = p.y;
  // The classic implicit heart (x² + y² - 1)³ - x² y³ <= 0, scaled.
  float f = std::pow(x * x + y * y - 0.5f, 3.0f) - x * x * y * y * y * 0.9f;
  return f * 0.25f;
}

float Flower(glm::vec2 p, float radius) {
  float angle = std::atan2(p.y, p.x);
  float petals = radius * (0.55f + 0.45f * std::abs(std::cos(angle * 2.5f)));
  float d = glm::length(p) - petals;
  // A hole in the middle of each flower.
  return std::max(d, radius * 0.18f - glm::length(p));
}

float Stars(float u, float v) {
  glm::vec2 c = Cell(Square(u, v), {0.34f, 0.34f}, true);
  return Inside(Star(c, 0.12f));
}

float Hearts(float u, float v) {
  glm::vec2 c = Cell(Square(u, v), {0.36f, 0.36f}, true);
  return Inside(Heart(c, 0.16f));
}

float Stripes(float u, float v) {
  // Diagonal bands.
  float t = (u + v * 1.6f) / 0.2f;
  float d = std::abs(t - std::floor(t) - 0.5f) * 0.2f - 0.045f;
  return Inside(d);
}

float Dots(float u, float v) {
  glm::vec2 c = Cell(Square(u, v), {0.22f, 0.22f}, true);
  return Inside(glm::length(c) - 0.06f);
}

float Flowers(float u, float v) {
  glm::vec2 c = Cell(Square(u, v), {0.42f, 0.42f}, true);
  return Inside(Flower(c, 0.17f));
}

float FrenchTip(float u, float v) {
  // The smile line: it reaches further down the nail at the sides than in the middle.
  float across = 2.0f * u - 1.0f;
  float line = 0.68f + 0.1f * (1.0f - across * across);
  return Inside(line - v);
}

float Waves(float u, float v) {
  float y = v * 1.6f + 0.05f * std::sin(u * 2.0f * kPi * 2.0f);
  float t = y / 0.26f;
  float d = std::abs(t - std::floor(t) - 0.5f) * 0.26f - 0.055f;
  return Inside(d);
}

float Leopard(float u, float v) {
  // Broken rings of uneven spots.
  glm::vec2 p = Square(u, v);
  glm::vec2 cell = Cell(p, {0.3f, 0.3f}, true);
  glm::vec2 id = glm::floor(p / 0.3f);
  float jitter = std::fmod(std::abs(std::sin(id.x * 12.9898f + id.y * 78.233f) * 43758.5453f), 1.0f);
  glm::vec2 q = cell * glm::vec2(1.0f, 0.8f + 0.4f * jitter);
  float ring = std::abs(glm::length(q) - 0.085f) - 0.022f;
  float angle = std::atan2(q.y, q.x) + jitter * 6.0f;
  float gap = std::cos(angle * 3.0f) > 0.55f ? 1.0f : 0.0f;
  return Inside(ring) * (1.0f - gap);
}

}  // namespace

std::string_view Name(int id) {
  static constexpr std::string_view kNames[kCount] = {"plain",   "stars",      "hearts", "stripes", "dots",
                                                      "flowers", "french tip", "waves",  "leopard"};
  return id >= 0 && id < kCount ? kNames[id] : kNames[0];
}

float Cutout(int id, float u, float v) {
  switch (id) {
    case 1: return Stars(u, v);
    case 2: return Hearts(u, v);
    case 3: return Stripes(u, v);
    case 4: return Dots(u, v);
    case 5: return Flowers(u, v);
    case 6: return FrenchTip(u, v);
    case 7: return Waves(u, v);
    case 8: return Leopard(u, v);
    default: return 1.0f;
  }
}

}  // namespace stencil_patterns

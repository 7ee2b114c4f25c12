#include "engine/core/Random.h"

#include <cmath>
#include <limits>

namespace eng {

// The mapping from raw bits to ranges is written out here rather than left to the standard
// distributions, whose results differ between standard libraries: a seed must replay the same
// game on the desktop and on a phone.

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) { engine_.seed(seed); }

namespace {

// Uniform in 0..span-1 without modulo bias.
std::uint64_t Below(std::mt19937_64& engine, std::uint64_t span) {
  const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t limit = max - (max % span + 1) % span;  // largest multiple of span, minus 1
  std::uint64_t bits;
  do {
    bits = engine();
  } while (bits > limit);
  return bits % span;
}

}  // namespace

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Below(engine_, span)));
}

int Random::RangeInclusive(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min + 1);
  return static_cast<int>(min + static_cast<std::int64_t>(Below(engine_, span)));
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both 0 and 1.
  constexpr std::uint64_t kSteps = (1u << 24) - 1;
  return static_cast<float>(static_cast<double>(engine_() >> 40) / kSteps);
}

float Random::Range(float min, float max) {
  float v = min + (max - min) * Value();
  // Rounding must not step outside the ends the caller gave.
  float lo = std::fmin(min, max), hi = std::fmax(min, max);
  return std::fmin(std::fmax(v, lo), hi);
}

bool Random::Chance(float probability) {
  if (probability <= 0.0f) return false;
  if (probability >= 1.0f) return true;
  return Value() < probability;
}

glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

glm::vec3 Random::OnUnitSphere() {
  for (;;) {
    glm::vec3 p = InsideUnitSphere();
    float len2 = p.x * p.x + p.y * p.y + p.z * p.z;
    if (len2 > 1e-6f) return p / std::sqrt(len2);
  }
}

}  // namespace eng

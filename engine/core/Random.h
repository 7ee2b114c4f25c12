#pragma once
// The one seedable source of random numbers of a run.
#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1);
  void Seed(std::uint64_t seed);

  // Integers: min inclusive, max exclusive (an empty range answers min).
  int Range(int min, int maxExclusive);
  int RangeInclusive(int min, int max);
  // Floats: both ends inclusive.
  float Range(float min, float max);
  float Value();  // 0..1 inclusive
  bool Chance(float probability);

  glm::vec2 InsideUnitCircle();
  glm::vec3 InsideUnitSphere();
  glm::vec3 OnUnitSphere();

  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items.at(static_cast<std::size_t>(Range(0, static_cast<int>(items.size()))));
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace eng

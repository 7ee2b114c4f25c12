#pragma once
// The salon's star-like twinkle: one burst of fourteen bright specks from a tiny sphere, warm
// white fading to gold, gone in under a second. The powdered nail glitters with it and the
// celebration hand twinkles over its fingertips; each sets how large and quick its specks are.
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Mathf.h"

namespace eng {
class GameObject;
class ParticleSystem;
class Texture;
}  // namespace eng

struct SparkleLook {
  glm::vec2 speed{0.005f, 0.02f};
  glm::vec2 size{0.002f, 0.006f};
  eng::Color goldest{1.0f};
  float endSizeFactor = 1.0f;
  std::shared_ptr<eng::Texture> texture;  // a round soft dot when none
};

// Puts the burst on `object`, which plays it each time it is shown (callers hide it until then).
eng::ParticleSystem* AddSparkleBurst(eng::GameObject& object, const SparkleLook& look);

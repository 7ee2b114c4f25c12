/*
 * Releases a held bit of dirt once, switching its body to physics and giving it a random upward
 * jump.
 */
#include "preparation/DirtParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"

void DirtParticles::FallOff() {
  if (IsRemoved) return;
  // Set before the body lookup, so a bit without a body also counts as removed.
  IsRemoved = true;
  auto* body = GetComponent<eng::Rigidbody>();
  if (!body) return;
  body->SetKinematic(false);
  body->SetVelocity(JumpVelocity(runtime().random()) * velocityScale);
}

glm::vec3 DirtParticles::JumpVelocity(eng::Random& random) {
  return {static_cast<float>(random.RangeInclusive(kSideMin, kSideMax)),
          static_cast<float>(random.RangeInclusive(kUpMin, kUpMax)),
          static_cast<float>(random.RangeInclusive(kSideMin, kSideMax))};
}

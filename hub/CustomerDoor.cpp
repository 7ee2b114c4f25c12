#include "hub/CustomerDoor.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hub/Character.h"

bool CustomerDoor::SomeoneNear() const {
  if (!customers) return false;
  const glm::vec3 door = transform().position();
  for (eng::Transform* child : customers->children()) {
    if (!child->gameObject()->activeInHierarchy() || !child->gameObject()->GetComponent<Character>()) continue;
    const glm::vec3 d = child->position() - door;
    if (glm::length(glm::vec2(d.x, d.z)) < reach) return true;
  }
  return false;
}

void CustomerDoor::Update() {
  const float target = SomeoneNear() ? openAngle : 0.0f;
  // With the default rate a 0.02 s frame covers 0.1 of the gap, at first 9.5 of 95 degrees; the
  // cap at 1 keeps a long frame from overshooting.
  angle_ += (target - angle_) * std::min(1.0f, time().deltaTime * swingRate);
  transform().SetLocalEulerAngles({0.0f, angle_, 0.0f});
  // The eased angle only creeps towards zero, so one degree or less counts as shut.
  const bool open = std::abs(angle_) > 1.0f;
  if (doorway && doorway->activeSelf() != open) doorway->SetActive(open);
}


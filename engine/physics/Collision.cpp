/*
 * Reaches the other side's object and transform through its collider, answering null without one.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace eng {

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace eng

#pragma once
// Ray casts, sphere casts and sphere overlaps against one BulletScene. Candidates come from the
// broadphase; each collider is then tested on its own shape, so every hit names its collider
// exactly (also inside a body made of several) and mesh hits keep their triangle.
#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace eng {
class Collider;
}

namespace eng::detail {

class BulletScene;
struct ColliderState;

class SceneQueries {
 public:
  struct Filter {
    int layerMask;
    bool triggers;
  };

  explicit SceneQueries(BulletScene& scene) : scene_(scene) {}

  // radius 0 casts a ray. `nearest` gets the closest hit, `all` one hit per collider by distance.
  bool Cast(const Ray& ray, float radius, float maxDistance, const Filter& filter, RaycastHit* nearest,
            std::vector<RaycastHit>* all);
  bool CastCollider(ColliderState& collider, const Ray& ray, float radius, float maxDistance, RaycastHit& hit);
  std::vector<Collider*> Overlap(const glm::vec3& center, float radius, const Filter& filter);

 private:
  struct Segment {
    glm::vec3 origin;
    glm::vec3 direction;  // unit
    float length;
  };
  bool MakeSegment(const Ray& ray, float radius, float maxDistance, Segment& out) const;
  bool Accept(const ColliderState& c, const Filter& filter) const;
  bool CastPart(ColliderState& c, btCollisionObject* object, const btTransform& world, const Segment& s,
                float radius, RaycastHit& out) const;
  void Candidates(const Segment& s, float radius, std::vector<const btCollisionObject*>& out) const;

  BulletScene& scene_;
};

}  // namespace eng::detail

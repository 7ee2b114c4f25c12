#pragma once
// Remembers the local poses of a transform and all its ancestors, so that "has this object moved
// since we last looked" costs a few comparisons instead of a world-matrix walk. Physics asks this
// before every query, for every collider.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {
class Transform;
}

namespace eng::detail {

class PoseSnapshot {
 public:
  bool Matches(const Transform& t) const;
  void Capture(const Transform& t);
  void Clear() { chain_.clear(); }

 private:
  struct Link {
    const Transform* transform;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
  };
  std::vector<Link> chain_;
};

}  // namespace eng::detail

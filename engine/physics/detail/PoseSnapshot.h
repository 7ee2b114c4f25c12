#pragma once
// Remembers the local poses of a transform and all its ancestors, so that "has this object moved
// since we last looked" costs a few comparisons instead of a world-matrix walk. Physics asks this
// before every query, for every collider; the first links live inline to spare a memory load.
#include <array>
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

 private:
  struct Link {
    const Transform* transform = nullptr;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };
  static constexpr int kInline = 3;
  const Link& At(int i) const { return i < kInline ? near_[i] : far_[i - kInline]; }

  int count_ = -1;  // -1: never captured
  std::array<Link, kInline> near_{};
  std::vector<Link> far_;
};

}  // namespace eng::detail

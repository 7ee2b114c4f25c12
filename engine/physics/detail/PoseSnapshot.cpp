#include "engine/physics/detail/PoseSnapshot.h"

#include "engine/core/Transform.h"

namespace eng::detail {

bool PoseSnapshot::Matches(const Transform& t) const {
  std::size_t i = 0;
  for (const Transform* p = &t; p; p = p->parent(), ++i) {
    if (i >= chain_.size()) return false;
    const Link& l = chain_[i];
    if (l.transform != p || l.position != p->localPosition || l.rotation != p->localRotation ||
        l.scale != p->localScale) {
      return false;
    }
  }
  return i == chain_.size();
}

void PoseSnapshot::Capture(const Transform& t) {
  chain_.clear();
  for (const Transform* p = &t; p; p = p->parent()) {
    chain_.push_back({p, p->localPosition, p->localRotation, p->localScale});
  }
}

}  // namespace eng::detail

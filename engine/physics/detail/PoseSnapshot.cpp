/*
 * Walks from a transform up through its parents, comparing each link's identity and local pose
 * with the stored ones, or storing them afresh.
 */
#include "engine/physics/detail/PoseSnapshot.h"

#include "engine/core/Transform.h"

namespace eng::detail {

bool PoseSnapshot::Matches(const Transform& t) const {
  int i = 0;
  for (const Transform* p = &t; p; p = p->parent(), ++i) {
    if (i >= count_) return false;
    const Link& l = At(i);
    if (l.transform != p || l.position != p->localPosition || l.rotation != p->localRotation ||
        l.scale != p->localScale) {
      return false;
    }
  }
  // Reaching the root early means an ancestor was removed, so a shorter chain counts as changed.
  return i == count_;
}

void PoseSnapshot::Capture(const Transform& t) {
  count_ = 0;
  far_.clear();
  for (const Transform* p = &t; p; p = p->parent(), ++count_) {
    const Link l{p, p->localPosition, p->localRotation, p->localScale};
    if (count_ < kInline) {
      near_[count_] = l;
    } else {
      far_.push_back(l);
    }
  }
}

}  // namespace eng::detail

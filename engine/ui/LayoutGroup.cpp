#include "engine/ui/LayoutGroup.h"

namespace eng {

glm::vec2 LayoutGroup::AlignmentFactors() const {
  const int a = static_cast<int>(childAlignment);
  return {(a % 3) * 0.5f, (a / 3) * 0.5f};
}

}  // namespace eng

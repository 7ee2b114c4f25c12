/*
 * Keys the settings layout groups share and splits childAlignment into fractions: value 5 gives
 * {1, 0.5}.
 */
#include "engine/ui/LayoutGroup.h"

namespace eng {

void LayoutGroup::WriteLayoutKey(UiChangeKey& key) const {
  key.Add(padding);
  key.Add(childAlignment);
}

glm::vec2 LayoutGroup::AlignmentFactors() const {
  const int a = static_cast<int>(childAlignment);
  return {(a % 3) * 0.5f, (a / 3) * 0.5f};
}

}  // namespace eng

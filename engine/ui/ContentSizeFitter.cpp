/*
 * Resizes an object to its preferred size on the chosen axes, leaving unconstrained axes
 * untouched.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ContentSizeFitter::WriteLayoutKey(UiChangeKey& key) const {
  key.Add(horizontalFit);
  key.Add(verticalFit);
}

void ContentSizeFitter::Fit(const UiRect& parentRect) {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
  const glm::vec2 preferred = LayoutUtility::PreferredSize(*rt, parentRect);
  // sizeDelta is added to the span between the anchors, so that span is subtracted: preferred 200
  // with anchors stretched over a 300 wide parent gives -100.
  const glm::vec2 anchored = (rt->anchorMax - rt->anchorMin) * parentRect.size();
  if (horizontalFit == FitMode::PreferredSize) rt->sizeDelta.x = preferred.x - anchored.x;
  if (verticalFit == FitMode::PreferredSize) rt->sizeDelta.y = preferred.y - anchored.y;
}

}  // namespace eng

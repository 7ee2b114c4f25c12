/*
 * Lays children out in a line, with one algorithm for rows and columns: isVertical picks the main
 * axis, and sizes are indexed by axis from then on. Arrange first measures each child, then hands
 * out the free space, then places the children one after another. PreferredSize repeats the
 * measuring without the sharing, so a parent group or fitter learns what the children need before
 * any of them is moved.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void HorizontalOrVerticalLayoutGroup::WriteLayoutKey(UiChangeKey& key) const {
  LayoutGroup::WriteLayoutKey(key);
  key.Add(isVertical());
  key.Add(spacing);
  key.Add(childControlWidth);
  key.Add(childControlHeight);
  key.Add(childForceExpandWidth);
  key.Add(childForceExpandHeight);
}

namespace {

// One child's measurements, with main along the line and cross across it; flex is its weight when
// free space is shared.
struct Item {
  RectTransform* rt;
  float main;
  float cross;
  float flex;
};

}  // namespace

void HorizontalOrVerticalLayoutGroup::Arrange(const UiRect& rect) {
  const bool vertical = isVertical();
  const int mainAxis = vertical ? 1 : 0;
  const int crossAxis = 1 - mainAxis;
  const bool controlMain = vertical ? childControlHeight : childControlWidth;
  const bool controlCross = vertical ? childControlWidth : childControlHeight;
  const bool expandMain = vertical ? childForceExpandHeight : childForceExpandWidth;
  const bool expandCross = vertical ? childForceExpandWidth : childForceExpandHeight;
  const glm::vec2 inner{rect.width - padding.horizontal(), rect.height - padding.vertical()};
  const glm::vec2 align = AlignmentFactors();  // x from the left, y from the top

  std::vector<Item> items;
  for (RectTransform* rt : LayoutUtility::LayoutChildren(*gameObject())) {
    const glm::vec2 current = rt->ComputeRect(rect).size();
    // The preferred size may descend into nested groups, so it is only asked for when a controlled
    // axis will use it.
    const glm::vec2 preferred = (controlMain || controlCross) ? LayoutUtility::PreferredSize(*rt, rect) : current;
    const glm::vec2 flexible = LayoutUtility::FlexibleSize(*rt);
    Item it{rt, controlMain ? preferred[mainAxis] : current[mainAxis], current[crossAxis], 0.0f};
    // Force-expand raises every weight to at least 1, so children without a flexible size grow
    // too, while larger weights keep their bigger share.
    if (controlMain) it.flex = expandMain ? std::max(1.0f, flexible[mainAxis]) : flexible[mainAxis];
    if (controlCross) {
      // The preferred size is capped here so that a child does not stick out of the padding;
      // PreferredSize reports it uncapped.
      it.cross = (expandCross || flexible[crossAxis] > 0.0f) ? inner[crossAxis] : std::min(preferred[crossAxis], inner[crossAxis]);
    }
    items.push_back(it);
  }
  if (items.empty()) return;

  float total = spacing * static_cast<float>(items.size() - 1);
  float flexTotal = 0.0f;
  for (const Item& it : items) {
    total += it.main;
    flexTotal += it.flex;
  }
  float free = inner[mainAxis] - total;
  if (controlMain && flexTotal > 0.0f && free > 0.0f) {
    // With 300 inside, children of 50 and 100, and spacing 10, 140 is free; weights 1 and 3 add 35
    // and 105, giving 85 and 205.
    for (Item& it : items) it.main += free * it.flex / flexTotal;
    free = 0.0f;
  }
  float slotExtra = 0.0f;
  if (!controlMain && expandMain && free > 0.0f) {
    // Uncontrolled children keep their size and get a wider slot instead. In the same example each
    // slot gains 70, and centred children start at 35 and 165 from the padding edge.
    slotExtra = free / static_cast<float>(items.size());
    free = 0.0f;
  }

  const float mainAlign = align[mainAxis];
  const float crossAlign = align[crossAxis];
  const float mainStart = vertical ? padding.top : padding.left;
  const float crossStart = vertical ? padding.left : padding.top;
  // Free space is negative when the children overflow, so the alignment also decides where they
  // spill: past the end at 0, on both sides at 0.5.
  float pos = mainStart + free * mainAlign;
  for (const Item& it : items) {
    const float mainPos = pos + slotExtra * mainAlign;
    const float crossPos = crossStart + (inner[crossAxis] - it.cross) * crossAlign;
    glm::vec2 offset, size;
    offset[mainAxis] = mainPos;
    offset[crossAxis] = crossPos;
    size[mainAxis] = it.main;
    size[crossAxis] = it.cross;
    it.rt->PlaceFromTopLeft(rect, offset, size);
    pos += it.main + slotExtra + spacing;
  }
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize(const UiRect& rect) const {
  const bool vertical = isVertical();
  const int mainAxis = vertical ? 1 : 0;
  const int crossAxis = 1 - mainAxis;
  const bool controlMain = vertical ? childControlHeight : childControlWidth;
  const bool controlCross = vertical ? childControlWidth : childControlHeight;
  float main = 0.0f, cross = 0.0f;
  int n = 0;
  for (RectTransform* rt : LayoutUtility::LayoutChildren(*gameObject())) {
    const glm::vec2 current = rt->ComputeRect(rect).size();
    const glm::vec2 preferred = (controlMain || controlCross) ? LayoutUtility::PreferredSize(*rt, rect) : current;
    main += controlMain ? preferred[mainAxis] : current[mainAxis];
    cross = std::max(cross, controlCross ? preferred[crossAxis] : current[crossAxis]);
    ++n;
  }
  // Gaps lie only between children, so an empty group must not subtract a spacing.
  if (n > 1) main += spacing * static_cast<float>(n - 1);
  glm::vec2 size;
  size[mainAxis] = main + (vertical ? padding.vertical() : padding.horizontal());
  size[crossAxis] = cross + (vertical ? padding.horizontal() : padding.vertical());
  return size;
}

}  // namespace eng

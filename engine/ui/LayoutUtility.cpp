/*
 * Answers what layout code asks about elements: which children take part, how large each wants to
 * be and how much it may grow. Sizes of nested groups are found by recursion, because a group's
 * PreferredSize can ask here again for its children.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// A disabled LayoutElement counts as absent, for its sizes and for ignoreLayout alike.
const LayoutElement* ElementOf(const GameObject& o) {
  const LayoutElement* le = o.GetComponent<LayoutElement>();
  return le && le->enabled() ? le : nullptr;
}

}  // namespace

glm::vec2 LayoutUtility::PreferredSize(const RectTransform& element, const UiRect& parentRect) {
  const GameObject& o = *element.gameObject();
  const UiRect current = element.ComputeRect(parentRect);
  glm::vec2 size = current.size();
  const LayoutGroup* group = o.GetComponent<LayoutGroup>();
  const Text* text = o.GetComponent<Text>();
  if (group && group->enabled()) {
    size = group->PreferredSize(current);
  } else if (text && text->enabled()) {
    size = {text->preferredWidth(), text->preferredHeight()};
  }
  // Applied last and per axis, so an element may fix its width while its height still comes from
  // the group or text.
  if (const LayoutElement* le = ElementOf(o)) {
    if (le->preferredWidth >= 0.0f) size.x = le->preferredWidth;
    if (le->preferredHeight >= 0.0f) size.y = le->preferredHeight;
  }
  return size;
}

glm::vec2 LayoutUtility::FlexibleSize(const RectTransform& element) {
  const LayoutElement* le = ElementOf(*element.gameObject());
  if (!le) return {0.0f, 0.0f};
  // Unset values of -1 become 0, so they cannot reduce the total weight.
  return {std::max(0.0f, le->flexibleWidth), std::max(0.0f, le->flexibleHeight)};
}

std::vector<RectTransform*> LayoutUtility::LayoutChildren(const GameObject& object) {
  std::vector<RectTransform*> out;
  for (Transform* child : object.transform().children()) {
    GameObject* go = child->gameObject();
    if (!go->activeSelf() || go->isDestroying()) continue;
    RectTransform* rt = go->GetComponent<RectTransform>();
    if (!rt) continue;
    const LayoutElement* le = ElementOf(*go);
    if (le && le->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

}  // namespace eng

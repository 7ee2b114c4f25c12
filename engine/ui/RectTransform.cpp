/*
 * Turns anchors, pivot and size into a rectangle around the pivot, and keeps the anchored offset
 * in step with the Transform's local position. The position setters and the layout pass write
 * localPosition and remember both that value and the anchor reference used, so a later read can
 * tell an outside move from their own. Rectangles are resolved upward through the parents until a
 * root canvas supplies its own. Screen queries use a matrix built along the same chain.
 */
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

glm::vec2 Xy(const glm::vec3& v) { return {v.x, v.y}; }

// The root canvas on this very object, if any.
const Canvas* RootCanvasOn(const GameObject* object) {
  const Canvas* canvas = object->GetComponent<Canvas>();
  return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

}  // namespace

void RectTransform::WriteLayoutKey(UiChangeKey& key) const {
  // The anchored position is not here: it lives in transform().localPosition, which the UI
  // system reads for every object.
  key.Add(anchorMin);
  key.Add(anchorMax);
  key.Add(pivot);
  key.Add(sizeDelta);
}

// Reduces the anchor box to one point, using the pivot as the fraction: in a parent running from
// -100 to 100 with anchors 0 and 1, a pivot of 0.25 gives -50.
glm::vec2 RectTransform::AnchorReference(const UiRect& parent) const {
  const glm::vec2 lo = parent.min() + anchorMin * parent.size();
  const glm::vec2 hi = parent.min() + anchorMax * parent.size();
  return lo + (hi - lo) * pivot;
}

glm::vec2 RectTransform::anchoredPosition() const {
  const glm::vec2 local = Xy(transform().localPosition);
  // lastLocal_ holds the exact floats last written, so plain equality is enough. After an outside
  // move the offset is taken from the reference of that last write, so a parent resized since then
  // doesn't distort it.
  if (local == lastLocal_) return anchoredPosition_;
  // Someone moved the object through its Transform: that is the new anchored offset.
  return local - (placed_ ? lastReference_ : AnchorReference(parentRect()));
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  const glm::vec2 reference = AnchorReference(parentRect());
  anchoredPosition_ = position;
  const glm::vec2 local = reference + position;
  transform().localPosition.x = local.x;
  transform().localPosition.y = local.y;
  lastLocal_ = local;
  lastReference_ = reference;
  placed_ = true;
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  // Read before the anchors change, because an unplaced element works out its offset from them.
  // The offset is kept, not the place on screen: the element moves along with its reference point.
  const glm::vec2 kept = anchoredPosition();
  anchorMin = min;
  anchorMax = max;
  SetAnchoredPosition(kept);
}

void RectTransform::SetAnchorsAndPivot(glm::vec2 point) {
  const glm::vec2 kept = anchoredPosition();
  anchorMin = anchorMax = pivot = point;
  SetAnchoredPosition(kept);
}

void RectTransform::SetSize(glm::vec2 size) {
  // Solves ComputeRect for the parent's present size: 600 wanted in an 800 wide parent with
  // anchors 0 and 1 stores -200. With spread anchors the size still follows later changes of the
  // parent.
  sizeDelta = size - (anchorMax - anchorMin) * parentRect().size();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  const glm::vec2 lo{left, bottom};
  const glm::vec2 hi{-right, -top};
  // Margins of 10 left and 30 right give a sizeDelta of -40 and, with pivot 0.5, an offset of -10.
  // In a parent from -100 to 100 the element then runs from -90 to 70.
  sizeDelta = hi - lo;
  SetAnchoredPosition(lo + sizeDelta * pivot);
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta * (glm::vec2(1.0f) - pivot); }

UiRect RectTransform::ComputeRect(const UiRect& parent) const {
  // A sizeDelta more negative than the anchor span ends as size zero, not as an inverted
  // rectangle.
  const glm::vec2 size = glm::max(glm::vec2(0.0f), (anchorMax - anchorMin) * parent.size() + sizeDelta);
  const glm::vec2 lo = -pivot * size;
  return {lo.x, lo.y, size.x, size.y};
}

UiRect RectTransform::ApplyLayout(const UiRect& parent) {
  // Has to come first: it needs the old lastLocal_ and lastReference_, which are overwritten
  // below. The offset is then applied to the new parent's reference.
  const glm::vec2 kept = anchoredPosition();
  const glm::vec2 reference = AnchorReference(parent);
  anchoredPosition_ = kept;
  const glm::vec2 local = reference + kept;
  transform().localPosition.x = local.x;
  transform().localPosition.y = local.y;
  lastLocal_ = local;
  lastReference_ = reference;
  placed_ = true;
  return ComputeRect(parent);
}

void RectTransform::PlaceFromTopLeft(const UiRect& parent, glm::vec2 offset, glm::vec2 size) {
  anchorMin = anchorMax = {0.0f, 1.0f};
  sizeDelta = size;
  // With pivot 0.5, offset (10, 20) and size (100, 40) this is (60, -40): the left edge lies 10
  // from the parent's left and the top edge 20 below its top.
  anchoredPosition_ = {offset.x + pivot.x * size.x, -(offset.y + (1.0f - pivot.y) * size.y)};
  lastLocal_ = {transform().localPosition.x, transform().localPosition.y};  // adopt: not an outside move
  ApplyLayout(parent);
}

UiRect RectTransform::rect() const {
  if (const Canvas* canvas = RootCanvasOn(gameObject())) return canvas->rootRect();
  return ComputeRect(parentRect());
}

UiRect RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  return parent ? RectOf(parent->gameObject()) : UiRect{};
}

UiRect RectTransform::RectOf(const GameObject* object) {
  if (const Canvas* canvas = RootCanvasOn(object)) return canvas->rootRect();
  if (const auto* rt = object->GetComponent<RectTransform>()) return rt->rect();
  const Transform* parent = object->transform().parent();
  return parent ? RectOf(parent->gameObject()) : UiRect{};
}

glm::mat4 RectTransform::localToScreenMatrix() const {
  glm::mat4 m(1.0f);
  for (const Transform* t = &transform(); t; t = t->parent()) {
    // The root canvas puts in its root matrix instead of its local one, and transforms above it
    // don't count.
    if (const Canvas* canvas = RootCanvasOn(t->gameObject())) return canvas->rootMatrix() * m;
    m = t->localMatrix() * m;
  }
  return m;  // not under a canvas: world units are taken as pixels
}

std::array<glm::vec2, 4> RectTransform::GetScreenCorners() const {
  const glm::mat4 m = localToScreenMatrix();
  const UiRect r = rect();
  auto map = [&](float x, float y) {
    glm::vec4 p = m * glm::vec4(x, y, 0.0f, 1.0f);
    return glm::vec2(p.x, p.y);
  };
  return {map(r.x, r.y), map(r.x, r.y + r.height), map(r.x + r.width, r.y + r.height), map(r.x + r.width, r.y)};
}

UiRect RectTransform::screenRect() const {
  const auto corners = GetScreenCorners();
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const auto& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return UiRect::FromMinMax(lo, hi);
}

glm::vec2 RectTransform::screenCenter() const {
  const glm::vec4 p = localToScreenMatrix() * glm::vec4(rect().center(), 0.0f, 1.0f);
  return {p.x, p.y};
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
  const glm::vec4 p = glm::inverse(localToScreenMatrix()) * glm::vec4(screen, 0.0f, 1.0f);
  return {p.x, p.y};
}

// Tested in local space, so a rotated element is hit by its true shape and not by the larger
// screenRect.
bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const { return rect().Contains(ScreenToLocal(screen)); }

}  // namespace eng

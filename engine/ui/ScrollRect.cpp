#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Softens a pull past the end: the result grows ever more slowly and stays below viewSize. Pulling
// 100 too far in a 400 view shows about 48. The sign of the input is kept.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring, with velocity carried between calls by the caller. The
// decay polynomial stands in for exp(-x): smoothTime 0.1 and dt 0.016 give x = 0.32 and a decay of
// about 0.726.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step reached or passed the target, from either side; stopping there prevents
  // swinging around it.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

// Matrix from `from`'s space into `to`'s space.
glm::mat4 Relative(const RectTransform& from, const RectTransform& to) {
  glm::mat4 m(1.0f);
  for (const Transform* t = &from.transform(); t; t = t->parent()) {
    // When `to` is an ancestor the product of local matrices is enough. Otherwise the route goes
    // through screen space and needs an inverse.
    if (t == &to.transform()) return m;
    m = t->localMatrix() * m;
  }
  return glm::inverse(to.localToScreenMatrix()) * from.localToScreenMatrix();
}

}  // namespace

RectTransform* ScrollRect::View() const { return viewport ? viewport.get() : GetComponent<RectTransform>(); }

UiRect ScrollRect::ViewBounds() const {
  const RectTransform* view = View();
  return view ? view->rect() : UiRect{};
}

UiRect ScrollRect::ContentBounds() const {
  const RectTransform* view = View();
  if (!content || !view) return {};
  const UiRect r = content->rect();
  const glm::mat4 m = Relative(*content, *view);
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (glm::vec2 c : {r.min(), r.max(), glm::vec2(r.x, r.y + r.height), glm::vec2(r.x + r.width, r.y)}) {
    const glm::vec4 p = m * glm::vec4(c, 0.0f, 1.0f);
    lo = glm::min(lo, glm::vec2(p));
    hi = glm::max(hi, glm::vec2(p));
  }
  // A list shorter than the view rests against its pivot side.
  const glm::vec2 excess = ViewBounds().size() - (hi - lo);
  // Pads short content to the size of the view. Content 300 high with pivot 1 in a 400 view gets
  // 100 added below and nothing above, so its one resting place is at the top.
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0.0f) {
      lo[axis] -= excess[axis] * content->pivot[axis];
      hi[axis] += excess[axis] * (1.0f - content->pivot[axis]);
    }
  }
  return UiRect::FromMinMax(lo, hi);
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted || !content) return offset;
  const UiRect view = ViewBounds();
  const UiRect bounds = ContentBounds();
  const bool allowed[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!allowed[axis]) continue;
    const float lo = bounds.min()[axis] + delta[axis];
    const float hi = bounds.max()[axis] + delta[axis];
    const float maxOffset = view.max()[axis] - hi;
    const float minOffset = view.min()[axis] - lo;
    // Negative when the content's low edge has come inside the view, positive below when the high
    // edge has. For a view from 0 to 400 and bounds from 20 to 620 the offset is -20. The
    // tolerance keeps rounding errors from starting a movement.
    if (minOffset < -0.001f) {
      offset[axis] = minOffset;
    } else if (maxOffset > 0.001f) {
      offset[axis] = maxOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
  if (!content) return;
  const glm::vec2 current = content->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  // Returning here keeps listeners quiet when nothing moved, for example when the drag runs along
  // a locked axis.
  if (position == current) return;
  content->SetAnchoredPosition(position);
  onValueChanged.Invoke(normalizedPosition());
}

glm::vec2 ScrollRect::PointerInView(glm::vec2 screen) const {
  const RectTransform* view = View();
  return view ? view->ScreenToLocal(screen) : screen;
}

glm::vec2 ScrollRect::normalizedPosition() const {
  glm::vec2 out(0.0f);
  if (!content) return out;
  const UiRect view = ViewBounds();
  const UiRect bounds = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // With nothing to scroll the ratio would divide by about zero, so the answer is one of the two
    // ends.
    if (hidden <= 0.001f) {
      out[axis] = view.min()[axis] > bounds.min()[axis] + 0.001f ? 1.0f : 0.0f;
    } else {
      // Content 1000 high in a 400 view hides 600; with its low edge 150 below the view's this
      // gives 0.25. Content pulled past an end gives values outside 0..1.
      out[axis] = (view.min()[axis] - bounds.min()[axis]) / hidden;
    }
  }
  return out;
}

float ScrollRect::SetAxis(float value, int axis) {
  if (!content) return 0.0f;
  const UiRect view = ViewBounds();
  const UiRect bounds = ContentBounds();
  const float hidden = bounds.size()[axis] - view.size()[axis];
  // The reverse of normalizedPosition: 0.25 with 600 hidden puts the content's low edge 150 below
  // the view's. Neither the value's range nor the horizontal and vertical switches are checked
  // here.
  const float targetMin = view.min()[axis] - value * std::max(0.0f, hidden);
  glm::vec2 position = content->anchoredPosition();
  position[axis] += targetMin - bounds.min()[axis];
  velocity_[axis] = 0.0f;
  if (std::abs(position[axis] - content->anchoredPosition()[axis]) > 0.001f) {
    content->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
  }
  return position[axis];
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
  SetAxis(value.x, 0);
  SetAxis(value.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetAxis(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetAxis(value, 1); }

void ScrollRect::ScrollToStart() {
  if (horizontal) SetAxis(0.0f, 0);
  if (vertical) SetAxis(1.0f, 1);
  StopMovement();
  // Without this, LateUpdate would take the jump for finger movement if a drag is under way.
  if (content) previousPosition_ = content->anchoredPosition();
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {0.0f, 0.0f};
  pointerStart_ = PointerInView(e.position);
  contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_ || !content) return;
  const glm::vec2 delta = PointerInView(e.position) - pointerStart_;
  // Counted from the start of the drag, not from the last event, so the softening below isn't
  // applied on top of itself.
  glm::vec2 position = contentStart_ + delta;
  // The bounds are measured where the content is now, so the delta passed is the step from there
  // to the wanted position.
  const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const glm::vec2 view = ViewBounds().size();
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.y);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0.0f, 0.0f};
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = time().unscaledDeltaTime;
  // Also guards the division by dt further down.
  if (dt <= 0.0f) return;
  const glm::vec2 offset = CalculateOffset({0.0f, 0.0f});
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 position = content->anchoredPosition();
    const bool allowed[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
      if (!allowed[axis]) {
        velocity_[axis] = 0.0f;
      } else if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
        // Below one unit per second the movement counts as finished; otherwise it would fade
        // without reaching zero.
        velocity_[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
      } else if (inertia) {
        // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 1000 is
        // down to 135 after one second however many frames that took.
        velocity_[axis] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Stopped by an end: the movement on that axis is over.
      const glm::vec2 clamp = CalculateOffset(position - content->anchoredPosition());
      position += clamp;
      for (int axis = 0; axis < 2; ++axis) {
        if (clamp[axis] != 0.0f) velocity_[axis] = 0.0f;
      }
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia) {
    const glm::vec2 moved = (content->anchoredPosition() - previousPosition_) / dt;
    // Blends the measured speed in so that one jerky frame doesn't decide the flick: at dt 0.02 a
    // fifth of the difference is taken, from 0.1 upward all of it.
    velocity_ = velocity_ + (moved - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  // Stored outside a drag too, so the first dragged frame is measured from the frame before it.
  previousPosition_ = content->anchoredPosition();
}

}  // namespace eng

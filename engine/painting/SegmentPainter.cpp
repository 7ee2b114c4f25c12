/*
 * Turns the motion of two marked ends into paint, once per Update while both ends and a brush
 * exist. Update reads the end positions, hands them to PaintRaycast or PaintSweep, then stores
 * them as the previous pair for the next frame. SetPoints, OnEnable and OnDisable drop that pair
 * and begin the stroke again, so paint does not bridge the gap between two uses.
 */
#include "engine/painting/SegmentPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintableMesh.h"

namespace eng {

// Stroke progress, the previous pair, the warning flag and the OnPainted listeners are left at
// their defaults, so a copy starts its own stroke.
SegmentPainter::SegmentPainter(const SegmentPainter& other)
    : ComponentOf(other), mode(other.mode), brush(other.brush), targets(other.targets), start_(other.start_),
      end_(other.end_) {}

void SegmentPainter::SetPoints(Transform* start, Transform* end) {
  start_ = start ? start->gameObject() : nullptr;
  end_ = end ? end->gameObject() : nullptr;
  hasPrevious_ = false;
  stroke_.Begin();
}

bool SegmentPainter::hasPoints() const { return start_ && end_; }

const Brush* SegmentPainter::ActiveBrush() {
  PaintBrush* b = brush.get();
  if (!b && gameObject()) b = gameObject()->GetComponent<PaintBrush>();
  // warned_ is not cleared once set, so a missing brush logs one line instead of one each frame.
  if (!b && !warned_) {
    Debug::LogWarning("SegmentPainter on \"" + (gameObject() ? gameObject()->name() : std::string()) +
                      "\": no PaintBrush to paint with");
    warned_ = true;
  }
  return b ? &b->brush : nullptr;
}

void SegmentPainter::OnEnable() {
  hasPrevious_ = false;
  stroke_.Begin();
}

void SegmentPainter::OnDisable() {
  hasPrevious_ = false;
  stroke_.Begin();
}

void SegmentPainter::Update() {
  if (!hasPoints()) return;
  const Brush* b = ActiveBrush();
  if (!b) return;
  const Brush paint = *b;
  const glm::vec3 a = start_->transform().position(), e = end_->transform().position();
  if (mode == Mode::Raycast) {
    PaintRaycast(a, e, paint);
  } else {
    PaintSweep(a, e, paint);
  }
  prevA_ = a;
  prevB_ = e;
  hasPrevious_ = true;
}

void SegmentPainter::PaintRaycast(const glm::vec3& a, const glm::vec3& b, const Brush& paint) {
  // Without a previous pair both ends stand still, so rayAt gives the same ray for t from 0 to 1.
  const glm::vec3 pa = hasPrevious_ ? prevA_ : a, pb = hasPrevious_ ? prevB_ : b;
  const float length = glm::length(b - a);
  if (length < 1e-6f) return;
  auto rayAt = [&](float t) {
    const glm::vec3 from = pa + (a - pa) * t, to = pb + (b - pb) * t;
    const glm::vec3 dir = to - from;
    const float len = glm::length(dir);
    return Ray{from, len > 1e-9f ? dir / len : glm::normalize(b - a)};
  };
  stroke_.Advance(rayAt, length, RayStroke::Resolve(targets), paint,
                  [&](const glm::vec3& p) { OnPainted.Invoke(p); });
}

void SegmentPainter::PaintSweep(const glm::vec3& a, const glm::vec3& b, const Brush& paint) {
  if (!hasPrevious_) {
    PaintLine(a, b);
    return;
  }
  const float moved = std::max(glm::length(a - prevA_), glm::length(b - prevB_));
  if (moved < 1e-6f) return;  // a still tool adds nothing more
  // A move of 1.0 with a step length of 0.3 gives ceil(3.33) = 4 lines, at t = 0.25, 0.5, 0.75 and
  // 1; t = 0 is left out because that is where the last sweep ended. The cap of 256 bounds the
  // work of a sudden jump.
  const int steps = std::clamp(static_cast<int>(std::ceil(moved / paint.StepLength())), 1, 256);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    PaintLine(prevA_ + (a - prevA_) * t, prevB_ + (b - prevB_) * t);
  }
}

int SegmentPainter::PaintLine(const glm::vec3& from, const glm::vec3& to) {
  const Brush* b = ActiveBrush();
  if (!b) return 0;
  const Brush paint = *b;
  int n = 0;
  for (PaintableMesh* mesh : RayStroke::Resolve(targets)) n = mesh->PaintLine(from, to, paint);
  if (n > 0) OnPainted.Invoke(to);
  return n;
}

int SegmentPainter::PaintLineUv(glm::vec2 from, glm::vec2 to) {
  const Brush* b = ActiveBrush();
  if (!b) return 0;
  const Brush paint = *b;
  int n = 0;
  for (PaintableMesh* mesh : RayStroke::Resolve(targets)) n = mesh->PaintLineUv(from, to, paint);
  return n;
}

}  // namespace eng

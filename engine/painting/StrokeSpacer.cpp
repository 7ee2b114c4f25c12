#include "engine/painting/StrokeSpacer.h"

#include <algorithm>

namespace eng {

int StrokeSpacer::Walk(float length, float step, const std::function<void(float t)>& dab) {
  step = std::max(step, 1e-6f);
  length = std::max(length, 0.0f);
  int count = 0;
  if (carry_ < 0.0f) {
    dab(0.0f);
    ++count;
    carry_ = 0.0f;
  }
  if (length <= 0.0f) return count;
  // A piece far longer than the brush is still filled, but bounded (a finger jump across the
  // whole screen must not stall the frame).
  const float maxDabs = 4096.0f;
  if (length / step > maxDabs) step = length / maxDabs;
  float next = step - carry_;
  float last = -carry_;
  // The tolerance keeps a dab that lands on the very end from slipping past by rounding.
  const float slack = step * 1e-3f;
  while (next <= length + slack) {
    dab(std::min(next / length, 1.0f));
    ++count;
    last = next;
    next += step;
  }
  carry_ = length - last;
  return count;
}

}  // namespace eng

#include "engine/painting/FalloffTable.h"

#include "engine/painting/Brush.h"

namespace eng {

void FalloffTable::Prepare(float hardness) {
  if (!table_.empty() && hardness == hardness_) return;
  Brush shape;
  shape.hardness = hardness;
  table_.resize(kSteps + 1);
  // Each entry holds the strength at the middle of its step.
  for (int i = 0; i < kSteps; ++i) {
    table_[static_cast<std::size_t>(i)] = shape.Falloff((static_cast<float>(i) + 0.5f) / kSteps);
  }
  table_[kSteps] = 0.0f;
  hardness_ = hardness;
}

}  // namespace eng

#pragma once
// The brush edge 1 - d^hardness looked up by squared distance, so a dab costs no power or square
// root per texel. Rebuilt only when the hardness changes.
#include <vector>

namespace eng {

class FalloffTable {
 public:
  static constexpr int kSteps = 4096;

  // Prepares the table for this hardness (cheap when it is unchanged).
  void Prepare(float hardness);
  // Strength at squared normalized distance d2 (0 at and beyond the rim).
  float operator()(float d2) const {
    return d2 < 1.0f && d2 >= 0.0f ? table_[static_cast<std::size_t>(d2 * kSteps)] : 0.0f;
  }

 private:
  std::vector<float> table_;
  float hardness_ = -1.0f;
};

}  // namespace eng

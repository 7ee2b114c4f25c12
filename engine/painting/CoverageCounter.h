#pragma once
// Counts the painted fraction of a texture: in one pass (Measure), or kept up to date while
// painting (Track, then Update with the texels each dab touched), which costs no more than the
// dab itself.
#include <cstdint>
#include <vector>

#include "engine/painting/CoverageQuery.h"
#include "engine/painting/PixelRect.h"

namespace eng {

class CoverageCounter {
 public:
  // Fraction 0..1 of the eligible texels that are painted; 0 when none is eligible.
  static float Measure(const Texture& texture, const CoverageQuery& query);

  // Starts tracking (one full count).
  void Track(const Texture& texture, const CoverageQuery& query);
  void Stop();
  bool tracking() const { return tracking_; }
  // Re-examines the texels of rect (after a dab).
  void Update(const Texture& texture, const PixelRect& rect);
  // A full recount (after a reset, an undo or a change of size).
  void Recount(const Texture& texture);

  float fraction() const { return total_ > 0 ? static_cast<float>(painted_) / static_cast<float>(total_) : 0.0f; }
  int painted() const { return painted_; }
  int total() const { return total_; }
  const CoverageQuery& query() const { return query_; }

 private:
  enum : std::uint8_t { kIgnored = 0, kBare = 1, kPainted = 2 };

  CoverageQuery query_;
  bool tracking_ = false;
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> state_;
  int painted_ = 0;
  int total_ = 0;
};

}  // namespace eng

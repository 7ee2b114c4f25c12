/*
 * Counts the texels that pass a painted test, either in a single pass or kept current during
 * painting. Tracking stores one state byte per texel, so an update compares the new result with
 * the stored one and adjusts the painted count only on a change. Which texels are eligible is
 * settled by the full count and stays fixed until the next one. Track has to come first, since
 * Update and Recount do nothing while tracking is off.
 */
#include "engine/painting/CoverageCounter.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The texel columns (or rows) whose centres lie inside [lo, hi] of uv.
void Span(float lo, float hi, int n, int& first, int& last) {
  // Texel i has its centre at (i + 0.5) / n, and this solves for i. With n = 8 and the range
  // 0.25..0.5 the bounds are 1.5 and 3.5, giving texels 2 to 3. A range holding no centre gives
  // first > last, so the caller's loop does not run.
  first = std::max(0, static_cast<int>(std::ceil(lo * static_cast<float>(n) - 0.5f)));
  last = std::min(n - 1, static_cast<int>(std::floor(hi * static_cast<float>(n) - 0.5f)));
}

bool Eligible(int x, int y, int w, int h, const CoverageQuery& q) {
  const int stride = std::max(1, q.stride);
  if (x % stride != 0 || y % stride != 0) return false;
  const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
  const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
  if (u < q.region.x || v < q.region.y || u > q.region.z || v > q.region.w) return false;
  if (q.mask && q.mask->width() > 0 && q.mask->height() > 0) {
    // The nearest mask texel is used, without blending. The min keeps the index inside the mask
    // should the product round up to its full width.
    const int mx = std::min(static_cast<int>(u * static_cast<float>(q.mask->width())), q.mask->width() - 1);
    const int my = std::min(static_cast<int>(v * static_cast<float>(q.mask->height())), q.mask->height() - 1);
    const std::uint8_t a = q.mask->data()[(static_cast<std::size_t>(my) * q.mask->width() + mx) * 4 + 3];
    if (static_cast<float>(a) / 255.0f <= q.maskThreshold) return false;
  }
  return true;
}

bool Painted(const std::uint8_t* p, const CoverageQuery& q) {
  std::uint8_t value = 0;
  switch (q.channel) {
    case CoverageChannel::R: value = p[0]; break;
    case CoverageChannel::G: value = p[1]; break;
    case CoverageChannel::B: value = p[2]; break;
    case CoverageChannel::A: value = p[3]; break;
    case CoverageChannel::Rgb: value = std::max({p[0], p[1], p[2]}); break;
  }
  // Strictly above: at a threshold of 0.5 a byte of 127 (0.498) is bare and 128 (0.502) is
  // painted.
  const bool above = static_cast<float>(value) / 255.0f > q.threshold;
  return q.below ? !above : above;
}

}  // namespace

float CoverageCounter::Measure(const Texture& texture, const CoverageQuery& query) {
  const int w = texture.width(), h = texture.height();
  long long total = 0, painted = 0;
  const int stride = std::max(1, query.stride);
  int x0, x1, y0, y1;
  Span(query.region.x, query.region.z, w, x0, x1);
  Span(query.region.y, query.region.w, h, y0, y1);
  // Without a usable mask, the spans and the stride steps already enforce the rest of Eligible, so
  // the test per texel is skipped.
  const bool masked = query.mask && query.mask->width() > 0 && query.mask->height() > 0;
  // Start on the stride grid that Eligible uses.
  x0 = (x0 + stride - 1) / stride * stride;
  // Rounds up to a multiple of the stride: a first row of 5 with stride 4 becomes (5 + 3) / 4 * 4
  // = 8.
  y0 = (y0 + stride - 1) / stride * stride;
  for (int y = y0; y <= y1; y += stride) {
    const std::uint8_t* row = texture.data() + static_cast<std::size_t>(y) * w * 4;
    for (int x = x0; x <= x1; x += stride) {
      if (masked && !Eligible(x, y, w, h, query)) continue;
      ++total;
      if (Painted(row + static_cast<std::size_t>(x) * 4, query)) ++painted;
    }
  }
  return total > 0 ? static_cast<float>(painted) / static_cast<float>(total) : 0.0f;
}

void CoverageCounter::Track(const Texture& texture, const CoverageQuery& query) {
  query_ = query;
  tracking_ = true;
  Recount(texture);
}

void CoverageCounter::Stop() {
  tracking_ = false;
  state_.clear();
  // clear() alone keeps the capacity; this asks for the memory back.
  state_.shrink_to_fit();
  painted_ = total_ = 0;
}

void CoverageCounter::Recount(const Texture& texture) {
  if (!tracking_) return;
  width_ = texture.width();
  height_ = texture.height();
  // Every texel starts as ignored, so the loop below only has to write the eligible ones.
  state_.assign(static_cast<std::size_t>(width_) * height_, kIgnored);
  painted_ = total_ = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (!Eligible(x, y, width_, height_, query_)) continue;
      const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
      ++total_;
      const bool p = Painted(texture.data() + i * 4, query_);
      state_[i] = p ? kPainted : kBare;
      painted_ += p ? 1 : 0;
    }
  }
}

void CoverageCounter::Update(const Texture& texture, const PixelRect& rect) {
  if (!tracking_) return;
  // The states are indexed with the old width, so after a change of size they no longer match any
  // texel and are rebuilt.
  if (texture.width() != width_ || texture.height() != height_) {
    Recount(texture);
    return;
  }
  const PixelRect r = rect.Clipped(width_, height_);
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
      std::uint8_t& s = state_[i];
      // Eligibility is not tested again here, so a mask whose pixels change needs a Recount to
      // take effect.
      if (s == kIgnored) continue;
      const bool p = Painted(texture.data() + i * 4, query_);
      if (p && s == kBare) {
        s = kPainted;
        ++painted_;
      } else if (!p && s == kPainted) {
        s = kBare;
        --painted_;
      }
    }
  }
}

}  // namespace eng

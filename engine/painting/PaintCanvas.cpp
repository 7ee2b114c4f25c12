/*
 * Edits the bytes of one texture in memory and records what was touched. A dab finds its texel
 * rectangle, saves an armed undo point, blends its weighted texels and then reports the rectangle,
 * which updates the dirty state and the tracked coverage. Strokes and lines are runs of such dabs,
 * and the texture is marked changed only at Flush. Dabs share scratch buffers held by the canvas,
 * so two of them must not run on it at the same time.
 */
#include "engine/painting/PaintCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/painting/BrushTip.h"
#include "engine/painting/PixelBlend.h"

namespace eng {

PaintCanvas::PaintCanvas(std::shared_ptr<Texture> texture) { SetTexture(std::move(texture)); }

// Drops all that belonged to the old pixels: undo points, the kept original and the dirty state.
// The undo limit and the coverage query carry over, and tracked coverage is recounted for the new
// texture.
void PaintCanvas::SetTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  undo_.clear();
  undoArmed_ = false;
  original_.clear();
  originalWidth_ = originalHeight_ = 0;
  dirty_ = false;
  dirtyRect_ = {};
  if (texture_) coverage_.Recount(*texture_);
}

// Writes the box average around each texel of rect into out, which is laid out as rect's own rows
// of RGBA. The rect must already lie inside the texture. At the borders the window shrinks instead
// of repeating edge texels, so the divisor varies.
void PaintCanvas::BlurRect(const PixelRect& rect, int kernel, std::vector<std::uint8_t>& out) const {
  const int w = width(), h = height();
  const PixelRect src = rect.Expanded(kernel).Clipped(w, h);
  const int rw = rect.width(), rh = rect.height();
  out.assign(static_cast<std::size_t>(rw) * rh * 4, 0);
  if (rw == 0 || rh == 0) return;
  // Box sums with a sliding window (the cost does not grow with the kernel): first along the rows
  // into integer sums covering the rect's columns and the source's rows, then down the columns.
  const int sh = src.height();
  std::vector<std::uint32_t>& horiz = blurSums_;
  // Holds the source's rows, not just the rect's, because the second pass also needs the kernel
  // rows above and below.
  horiz.assign(static_cast<std::size_t>(rw) * sh * 4, 0u);
  const std::uint8_t* px = texture_->data();
  for (int y = src.y0; y < src.y1; ++y) {
    const std::uint8_t* row = px + static_cast<std::size_t>(y) * w * 4;
    std::uint32_t sum[4] = {0, 0, 0, 0};
    // The window a..b starts empty. With rect.x0 = 10, kernel 2 and src.x0 = 8 it begins as 8..7;
    // x = 10 adds texels 8 to 12, then x = 11 adds 13 and drops 8.
    int a = std::max(rect.x0 - kernel, src.x0), b = a - 1;
    std::uint32_t* dst = &horiz[static_cast<std::size_t>(y - src.y0) * rw * 4];
    for (int x = rect.x0; x < rect.x1; ++x) {
      const int wantA = std::max(x - kernel, src.x0), wantB = std::min(x + kernel, src.x1 - 1);
      for (; b < wantB; ++b) {
        for (int k = 0; k < 4; ++k) sum[k] += row[static_cast<std::size_t>(b + 1) * 4 + k];
      }
      for (; a < wantA; ++a) {
        for (int k = 0; k < 4; ++k) sum[k] -= row[static_cast<std::size_t>(a) * 4 + k];
      }
      for (int k = 0; k < 4; ++k) dst[static_cast<std::size_t>(x - rect.x0) * 4 + k] = sum[k];
    }
  }
  std::vector<std::uint32_t> column(static_cast<std::size_t>(rw) * 4, 0u);
  // The same sliding window, now over whole rows of sums: each step adds the rows that enter and
  // subtracts those that leave.
  int a = std::max(rect.y0 - kernel, src.y0), b = a - 1;
  for (int y = rect.y0; y < rect.y1; ++y) {
    const int wantA = std::max(y - kernel, src.y0), wantB = std::min(y + kernel, src.y1 - 1);
    for (; b < wantB; ++b) {
      const std::uint32_t* s = &horiz[static_cast<std::size_t>(b + 1 - src.y0) * rw * 4];
      for (std::size_t i = 0; i < column.size(); ++i) column[i] += s[i];
    }
    for (; a < wantA; ++a) {
      const std::uint32_t* s = &horiz[static_cast<std::size_t>(a - src.y0) * rw * 4];
      for (std::size_t i = 0; i < column.size(); ++i) column[i] -= s[i];
    }
    const int rows = b - a + 1;
    std::uint8_t* dst = &out[static_cast<std::size_t>(y - rect.y0) * rw * 4];
    for (int x = 0; x < rw; ++x) {
      const int gx = rect.x0 + x;
      // Counts the columns really summed. In a texture corner with kernel 2, the window is 3 by 3,
      // so the sum is divided by 9 rather than 25.
      const int cols = std::min(gx + kernel, src.x1 - 1) - std::max(gx - kernel, src.x0) + 1;
      const float inv = 1.0f / static_cast<float>(rows * cols);
      for (int k = 0; k < 4; ++k) {
        // Adding 0.5 makes the truncating cast round to the nearest byte.
        const float v = static_cast<float>(column[static_cast<std::size_t>(x) * 4 + k]) * inv + 0.5f;
        dst[static_cast<std::size_t>(x) * 4 + k] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
      }
    }
  }
}

void PaintCanvas::DabUv(glm::vec2 uv, const Brush& brush) {
  const int w = width(), h = height();
  // Written as a negated comparison so that a NaN opacity is turned away too.
  if (w == 0 || h == 0 || !(brush.opacity > 0.0f)) return;
  // Puts the centre on a scale where texel i sits at i: uv 0.5 on a width of 8 gives 3.5, between
  // texels 3 and 4.
  const float cx = uv.x * static_cast<float>(w) - 0.5f, cy = uv.y * static_cast<float>(h) - 0.5f;
  // A brush smaller than a texel still paints the texel it is on.
  const float rx = std::max(std::abs(brush.radius) * static_cast<float>(w), 0.5f);
  // Each axis scales by its own size, so a round dab in uv is an ellipse in texels: radius 0.1 on
  // 512 by 256 reaches 51.2 across and 25.6 down.
  const float ry = std::max(std::abs(brush.radius) * static_cast<float>(h), 0.5f);
  // The far edges are exclusive, hence the + 1. A centre of 3.5 and radius of 2 give 1 and 7,
  // which covers texels 1 to 6.
  const PixelRect rect = PixelRect{static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry)),
                                   static_cast<int>(std::ceil(cx + rx)) + 1, static_cast<int>(std::ceil(cy + ry)) + 1}
                             .Clipped(w, h);
  // A dab wholly off the texture leaves here, before it can use up the armed undo point.
  if (rect.empty()) return;
  SaveArmedUndoPoint();
  const BlendOp op = BlendOp::From(brush, static_cast<std::uint32_t>(dabCount_++));
  const bool blur = brush.blendMode == BlendMode::Blur;
  // The blurred copy is made before any texel is written, so texels blended early in the dab do
  // not feed into later ones.
  if (blur) BlurRect(rect, std::max(1, brush.blurKernel), blurred_);
  falloff_.Prepare(brush.hardness);
  const float opacity = std::min(brush.opacity, 1.0f);
  const int rw = rect.width();
  weights_.resize(static_cast<std::size_t>(rw));
  for (int y = rect.y0; y < rect.y1; ++y) {
    const float dy = (static_cast<float>(y) - cy) / ry;
    for (int x = rect.x0; x < rect.x1; ++x) {
      const float dx = (static_cast<float>(x) - cx) / rx;
      float weight;
      if (brush.tip) {
        weight = BrushTip::Weight(brush, dx, dy);
      } else {
        weight = falloff_(dx * dx + dy * dy);
      }
      weights_[static_cast<std::size_t>(x - rect.x0)] = weight * opacity;
    }
    std::uint8_t* row = texture_->data() + (static_cast<std::size_t>(y) * w + rect.x0) * 4;
    const std::uint8_t* src = blur ? &blurred_[static_cast<std::size_t>(y - rect.y0) * rw * 4] : nullptr;
    // The last argument is the index of the row's first texel in the whole texture, the same
    // numbering DabTexels passes.
    PixelBlend::Row(row, weights_.data(), rw, op, src, static_cast<std::uint32_t>(y * w + rect.x0));
  }
  Touched(rect);
}

int PaintCanvas::StrokeUv(glm::vec2 from, glm::vec2 to, const Brush& brush, StrokeSpacer& spacer) {
  // The callback's t is the fraction of the way from one end to the other, while the length and
  // the step are both in uv units.
  return spacer.Walk(glm::length(to - from), brush.StepLength(),
                     [&](float t) { DabUv(from + (to - from) * t, brush); });
}

int PaintCanvas::LineUv(glm::vec2 from, glm::vec2 to, const Brush& brush) {
  StrokeSpacer spacer;
  spacer.Begin();
  const float length = glm::length(to - from);
  float lastT = 0.0f;
  int n = spacer.Walk(length, brush.StepLength(), [&](float t) {
    DabUv(from + (to - from) * t, brush);
    lastT = t;
  });
  // Spaced dabs rarely land on the end, so one is added there. With length 1 and step 0.3 the last
  // spaced dab is at 0.9 and this one at 1. A line of no length gets no extra dab.
  if (length > 0.0f && lastT < 1.0f) {
    DabUv(to, brush);
    ++n;
  }
  return n;
}

// The weights are used as given, with no falloff or tip lookup here. Indices past the end of the
// texture are skipped, and an index listed twice is blended twice.
void PaintCanvas::DabTexels(const std::vector<TexelWeight>& texels, const Brush& brush) {
  const int w = width(), h = height();
  if (w == 0 || h == 0 || texels.empty() || !(brush.opacity > 0.0f)) return;
  const std::uint32_t count = static_cast<std::uint32_t>(w) * static_cast<std::uint32_t>(h);
  // Starts inside out, so the first valid texel sets all four edges. If no index is valid it stays
  // empty and the dab ends below.
  PixelRect box{w, h, 0, 0};
  for (const TexelWeight& t : texels) {
    if (t.index >= count) continue;
    // With a width of 256, index 515 is column 3 of row 2.
    const int x = static_cast<int>(t.index % static_cast<std::uint32_t>(w));
    const int y = static_cast<int>(t.index / static_cast<std::uint32_t>(w));
    box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
  }
  if (box.empty()) return;
  SaveArmedUndoPoint();
  const BlendOp op = BlendOp::From(brush, static_cast<std::uint32_t>(dabCount_++));
  const bool blur = brush.blendMode == BlendMode::Blur;
  // The whole bounding box is blurred, even for a few scattered texels, so its cost follows the
  // spread of the list and not its length.
  if (blur) BlurRect(box, std::max(1, brush.blurKernel), blurred_);
  const float opacity = std::min(brush.opacity, 1.0f);
  const int bw = box.width();
  for (const TexelWeight& t : texels) {
    if (t.index >= count) continue;
    const float weight = t.weight * opacity;
    std::uint8_t* px = texture_->data() + static_cast<std::size_t>(t.index) * 4;
    const std::uint8_t* src = nullptr;
    if (blur) {
      const int x = static_cast<int>(t.index % static_cast<std::uint32_t>(w)) - box.x0;
      const int y = static_cast<int>(t.index / static_cast<std::uint32_t>(w)) - box.y0;
      src = &blurred_[(static_cast<std::size_t>(y) * bw + x) * 4];
    }
    PixelBlend::Row(px, &weight, 1, op, src, t.index);
  }
  Touched(box);
}

void PaintCanvas::KeepOriginal() {
  if (!texture_) return;
  original_ = texture_->pixels();
  originalWidth_ = texture_->width();
  originalHeight_ = texture_->height();
}

// Saves no undo point itself; a caller who wants the reset to be undoable must call SaveUndoPoint
// first.
void PaintCanvas::ResetToOriginal(Color fallback) {
  if (!texture_) return;
  const int w = width(), h = height();
  if (original_.empty()) {
    texture_->Resize(w, h, fallback);
  } else if (originalWidth_ == w && originalHeight_ == h) {
    std::copy(original_.begin(), original_.end(), texture_->data());
  } else {
    // The texture was resized since: scale the original to it.
    for (int y = 0; y < h; ++y) {
      // Picks the nearest earlier row without blending: going from 4 rows to 8, row 5 reads 5 * 4
      // / 8 = 2.
      const int oy = y * originalHeight_ / std::max(h, 1);
      for (int x = 0; x < w; ++x) {
        const int ox = x * originalWidth_ / std::max(w, 1);
        std::copy_n(&original_[(static_cast<std::size_t>(oy) * originalWidth_ + ox) * 4], 4,
                    texture_->data() + (static_cast<std::size_t>(y) * w + x) * 4);
      }
    }
  }
  MarkAllDirty();
}

void PaintCanvas::SetUndoLimit(int limit) {
  // A negative limit counts as 0. The oldest points sit at the front, so lowering the limit drops
  // those first.
  undoLimit_ = std::max(0, limit);
  while (static_cast<int>(undo_.size()) > undoLimit_) undo_.erase(undo_.begin());
  if (undoLimit_ == 0) {
    undo_.shrink_to_fit();
    undoArmed_ = false;
  }
}

void PaintCanvas::SaveArmedUndoPoint() {
  // One arming gives one save, so later dabs of the same stroke add no further points.
  if (!undoArmed_) return;
  undoArmed_ = false;
  SaveUndoPoint();
}

void PaintCanvas::SaveUndoPoint() {
  if (!texture_ || undoLimit_ <= 0) return;
  // Saved first and trimmed after: with a limit of 3, the fourth save pushes out the first.
  undo_.push_back(texture_->pixels());
  while (static_cast<int>(undo_.size()) > undoLimit_) undo_.erase(undo_.begin());
}

// Takes the newest point off the list for good. The pixels it replaces are not kept, so there is
// no redo.
bool PaintCanvas::Undo() {
  if (!texture_ || undo_.empty()) return false;
  std::vector<std::uint8_t> state = std::move(undo_.back());
  undo_.pop_back();
  if (state.size() != texture_->pixels().size()) return false;  // taken before a resize
  std::copy(state.begin(), state.end(), texture_->data());
  MarkAllDirty();
  return true;
}

// Every pixel change ends here, after the write, since the coverage update reads the new values.
// Callers pass a rect already clipped to the texture.
void PaintCanvas::Touched(const PixelRect& rect) {
  dirty_ = true;
  dirtyRect_ = dirtyRect_.United(rect);
  if (texture_) coverage_.Update(*texture_, rect);
}

// Clips first, so a rect partly outside is accepted and one fully outside leaves the canvas
// unmarked.
void PaintCanvas::MarkDirty(const PixelRect& rect) {
  const PixelRect r = rect.Clipped(width(), height());
  if (!r.empty()) Touched(r);
}

void PaintCanvas::MarkAllDirty() { MarkDirty({0, 0, width(), height()}); }

// The dirty rect is emptied here, so anyone who needs it must read it before flushing.
bool PaintCanvas::Flush() {
  if (!dirty_ || !texture_) return false;
  texture_->MarkChanged();
  dirty_ = false;
  dirtyRect_ = {};
  return true;
}

float PaintCanvas::Coverage(const CoverageQuery& query) const {
  return texture_ ? CoverageCounter::Measure(*texture_, query) : 0.0f;
}

void PaintCanvas::TrackCoverage(const CoverageQuery& query) {
  // Without a texture the query is not remembered, so tracking has to be requested once a texture
  // is set.
  if (texture_) coverage_.Track(*texture_, query);
}

}  // namespace eng

#pragma once
// The pixels of one paint texture and everything done to them: dabs in uv space, dabs on a
// precomputed set of texels (world-space brushes on a mesh), blur, the original for reset,
// undo points, change tracking and coverage.
//
// Painting only writes pixels and remembers that they changed; Flush() tells the renderer once
// (one upload per frame however many dabs landed). PaintableTexture flushes every frame.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/painting/Brush.h"
#include "engine/painting/CoverageCounter.h"
#include "engine/painting/FalloffTable.h"
#include "engine/painting/PixelRect.h"
#include "engine/painting/StrokeSpacer.h"
#include "engine/render/Texture.h"

namespace eng {

struct TexelWeight {
  std::uint32_t index;  // y * width + x
  float weight;         // 0..1 before the brush's opacity
};

class PaintCanvas {
 public:
  PaintCanvas() = default;
  explicit PaintCanvas(std::shared_ptr<Texture> texture);

  // Paints into another texture from now on (coverage is recounted, undo points dropped).
  void SetTexture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  int width() const { return texture_ ? texture_->width() : 0; }
  int height() const { return texture_ ? texture_->height() : 0; }

  // A disc (or the tip picture) centred on uv; brush.radius is in uv units whatever its space.
  void DabUv(glm::vec2 uv, const Brush& brush);
  // One piece of a stroke fed frame by frame: dabs every brush.StepLength() (uv units) carrying
  // on from the spacer's last dab (a fresh spacer also dabs at `from`). Answers the dab count.
  int StrokeUv(glm::vec2 from, glm::vec2 to, const Brush& brush, StrokeSpacer& spacer);
  // A whole line, both ends painted.
  int LineUv(glm::vec2 from, glm::vec2 to, const Brush& brush);
  // Blends the brush into the listed texels (world-space dabs worked out by the mesh).
  void DabTexels(const std::vector<TexelWeight>& texels, const Brush& brush);

  // The original: kept once, restored by ResetToOriginal (which clears to `fallback` when
  // nothing was kept).
  void KeepOriginal();
  bool hasOriginal() const { return !original_.empty(); }
  void ResetToOriginal(Color fallback = {0, 0, 0, 0});

  // Undo points (whole-picture copies; 0 turns undo off and frees them).
  void SetUndoLimit(int limit);
  int undoLimit() const { return undoLimit_; }
  void SaveUndoPoint();
  // The next dab saves an undo point first: a stroke that never lands on this texture leaves
  // none behind, so one undo always takes back one visible stroke.
  void ArmUndoPoint() { undoArmed_ = undoLimit_ > 0; }
  bool undoArmed() const { return undoArmed_; }
  bool Undo();
  int undoCount() const { return static_cast<int>(undo_.size()); }

  // Pixels were written through this canvas (or MarkDirty) since the last Flush.
  bool dirty() const { return dirty_; }
  const PixelRect& dirtyRect() const { return dirtyRect_; }
  // Call after writing the texture's pixels directly (bakes, blits): coverage and change
  // tracking catch up.
  void MarkDirty(const PixelRect& rect);
  void MarkAllDirty();
  // Marks the texture changed once if anything was painted; answers whether it did.
  bool Flush();

  // One-off measure, and the kept-up-to-date one.
  float Coverage(const CoverageQuery& query) const;
  void TrackCoverage(const CoverageQuery& query);
  void StopTrackingCoverage() { coverage_.Stop(); }
  const CoverageCounter& trackedCoverage() const { return coverage_; }

  std::uint64_t dabCount() const { return dabCount_; }

 private:
  void Touched(const PixelRect& rect);
  void SaveArmedUndoPoint();
  void BlurRect(const PixelRect& rect, int kernel, std::vector<std::uint8_t>& out) const;

  std::shared_ptr<Texture> texture_;
  std::vector<std::uint8_t> original_;
  int originalWidth_ = 0, originalHeight_ = 0;
  std::vector<std::vector<std::uint8_t>> undo_;
  int undoLimit_ = 0;
  bool undoArmed_ = false;
  bool dirty_ = false;
  PixelRect dirtyRect_;
  CoverageCounter coverage_;
  std::uint64_t dabCount_ = 0;
  // Scratch kept between dabs.
  FalloffTable falloff_;
  std::vector<float> weights_;
  std::vector<std::uint8_t> blurred_;
  mutable std::vector<std::uint32_t> blurSums_;
};

}  // namespace eng

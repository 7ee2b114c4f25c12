#pragma once
// The small frame-time display F3 toggles in the window: the screen or phase, frames a second,
// the median and 95th percentile frame time, draw calls and texture uploads, refreshed twice a
// second from FrameStats. Drawn over the game's UI; the game's input never sees F3.
#include <string>
#include <vector>

#include "engine/core/FrameStats.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

class StatsOverlay {
 public:
  void Toggle() { shown_ = !shown_; }
  bool shown() const { return shown_; }
  // Takes the frames closed since the last refresh when half a second has passed (`now` in
  // seconds on any steady clock). The frames are taken while hidden too, so a refresh after
  // showing covers only what was drawn since.
  void Update(FrameStats& stats, double now);
  // The display's batches, in the frame's pixels (origin bottom-left).
  void AppendTo(UiDrawList& list, int width, int height) const;
  const std::vector<std::string>& lines() const { return lines_; }

  static std::vector<std::string> Lines(const FrameStats::Summary& recent, double seconds);

 private:
  bool shown_ = false;
  double lastRefresh_ = -1.0;
  std::vector<std::string> lines_;
};

}  // namespace eng

#pragma once
// Frame times a person can read: every frame is counted under the screen or phase the game says
// it is in (SetSection), with its length, the part of it spent working (not waiting for the
// display's pace), and the renderer's draw calls and texture uploads. Summaries give the median
// and the 95th percentile per section, in the order the sections were first seen.
//
// The frame loop reports the frame's length; the window's renderer its counts; the game only
// names the section.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Runtime;

class FrameStats {
 public:
  struct Summary {
    std::string section;
    long frames = 0;
    double medianMs = 0, p95Ms = 0, maxMs = 0;  // frame length, pacing included
    double workMedianMs = 0, workP95Ms = 0;     // the same without the wait for the display's pace
    int drawsMedian = 0, drawsMax = 0;          // draw calls per frame
    long textureUploads = 0;                    // over all of the section's frames
    long firstFrame = 0;                        // the frame (from 0) the section was first entered
  };

  static FrameStats& Of(Runtime& runtime);

  // Every frame is kept for the summaries only while this is on (the --stats option); the
  // recent frames for a live display are kept either way.
  void SetKeepHistory(bool on) { keepHistory_ = on; }

  void SetSection(std::string_view name);
  const std::string& section() const { return current_; }

  // The renderer's part of the frame being drawn: its draw calls, texture uploads and the time it
  // waited to keep the frame rate (seconds).
  void AddRenderCounts(int drawCalls, int textureUploads, double pacedSeconds);
  // Closes the frame: `seconds` is its whole length.
  void FrameEnded(double seconds);

  std::vector<Summary> Summaries() const;
  // The frames closed since the last call to TakeRecent, as one summary (for a live display).
  Summary TakeRecent();
  // The summaries as a table with a header line, one row per section and a last row "all".
  std::string Table() const;
  static std::string Row(const Summary& s);

 private:
  struct Sample {
    float ms, workMs;
    int draws, uploads;
  };
  struct Section {
    std::string name;
    long firstFrame;
    std::vector<Sample> samples;
  };
  static Summary Summarize(std::string name, const std::vector<Sample>& samples);
  Section& Current();

  std::vector<Section> sections_;
  std::string current_ = "Start";
  std::size_t currentIndex_ = ~std::size_t{0};
  std::vector<Sample> recent_;
  int pendingDraws_ = 0, pendingUploads_ = 0;
  double pendingPaced_ = 0;
  bool keepHistory_ = false;
  long frames_ = 0;
};

}  // namespace eng

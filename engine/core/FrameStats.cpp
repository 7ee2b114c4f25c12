#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Runtime.h"

namespace eng {

namespace {

// The value below which `fraction` of the sorted values lie (nearest rank).
template <class T>
T Percentile(std::vector<T>& values, double fraction) {
  if (values.empty()) return T{};
  const std::size_t rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
  return values[rank];
}

}  // namespace

FrameStats& FrameStats::Of(Runtime& runtime) { return runtime.Singleton<FrameStats>(); }

void FrameStats::SetSection(std::string_view name) {
  if (name == current_) return;
  current_ = std::string(name);
  currentIndex_ = ~std::size_t{0};
}

FrameStats::Section& FrameStats::Current() {
  if (currentIndex_ < sections_.size()) return sections_[currentIndex_];
  auto it = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == current_; });
  if (it == sections_.end()) it = sections_.insert(sections_.end(), Section{current_, frames_, {}});
  currentIndex_ = static_cast<std::size_t>(it - sections_.begin());
  return *it;
}

void FrameStats::AddRenderCounts(int drawCalls, int textureUploads, double pacedSeconds) {
  pendingDraws_ += drawCalls;
  pendingUploads_ += textureUploads;
  pendingPaced_ += pacedSeconds;
}

void FrameStats::FrameEnded(double seconds) {
  const double work = std::max(0.0, seconds - pendingPaced_);
  const Sample s{static_cast<float>(seconds * 1000.0), static_cast<float>(work * 1000.0), pendingDraws_, pendingUploads_};
  if (keepHistory_) Current().samples.push_back(s);
  // Nobody is reading the recent frames (a run without a display): keep the newest.
  constexpr std::size_t kRecentLimit = 4096;
  if (recent_.size() >= kRecentLimit) recent_.erase(recent_.begin(), recent_.begin() + kRecentLimit / 2);
  recent_.push_back(s);
  pendingDraws_ = pendingUploads_ = 0;
  pendingPaced_ = 0;
  ++frames_;
}

FrameStats::Summary FrameStats::Summarize(std::string name, const std::vector<Sample>& samples) {
  Summary out;
  out.section = std::move(name);
  out.frames = static_cast<long>(samples.size());
  if (samples.empty()) return out;
  std::vector<float> ms, work;
  std::vector<int> draws;
  ms.reserve(samples.size());
  work.reserve(samples.size());
  draws.reserve(samples.size());
  for (const Sample& s : samples) {
    ms.push_back(s.ms);
    work.push_back(s.workMs);
    draws.push_back(s.draws);
    out.textureUploads += s.uploads;
    out.maxMs = std::max(out.maxMs, static_cast<double>(s.ms));
    out.drawsMax = std::max(out.drawsMax, s.draws);
  }
  out.medianMs = Percentile(ms, 0.5);
  out.p95Ms = Percentile(ms, 0.95);
  out.workMedianMs = Percentile(work, 0.5);
  out.workP95Ms = Percentile(work, 0.95);
  out.drawsMedian = Percentile(draws, 0.5);
  return out;
}

std::vector<FrameStats::Summary> FrameStats::Summaries() const {
  std::vector<Summary> out;
  for (const Section& s : sections_) {
    out.push_back(Summarize(s.name, s.samples));
    out.back().firstFrame = s.firstFrame;
  }
  return out;
}

FrameStats::Summary FrameStats::TakeRecent() {
  Summary out = Summarize(current_, recent_);
  recent_.clear();
  return out;
}

std::string FrameStats::Row(const Summary& s) {
  char line[256];
  std::snprintf(line, sizeof line, "%-22s %7ld %7.1f %7.1f %7.1f %7.1f %7.1f %6d %6d %8ld %7ld", s.section.c_str(),
                s.frames, s.medianMs, s.p95Ms, s.maxMs, s.workMedianMs, s.workP95Ms, s.drawsMedian, s.drawsMax,
                s.textureUploads, s.firstFrame);
  return line;
}

std::string FrameStats::Table() const {
  char header[256];
  std::snprintf(header, sizeof header, "%-22s %7s %7s %7s %7s %7s %7s %6s %6s %8s %7s\n", "section", "frames", "median",
                "p95", "max", "work50", "work95", "draws", "drawmx", "uploads", "first");
  std::string out = header;
  std::vector<Sample> all;
  for (const Summary& s : Summaries()) out += Row(s) + "\n";
  for (const Section& s : sections_) all.insert(all.end(), s.samples.begin(), s.samples.end());
  out += Row(Summarize("all", all)) + "\n";
  return out;
}

}  // namespace eng

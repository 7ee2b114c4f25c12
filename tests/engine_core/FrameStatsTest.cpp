// Frame times are summed up per screen or phase: each frame goes to the section named when it
// ended, medians and 95th percentiles come from that section's frames alone, the wait for the
// display's pace is not counted as work, and the renderer's counts belong to the frame they
// were drawn in.
#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"

namespace {

eng::FrameStats::Summary Find(const eng::FrameStats& stats, const std::string& section) {
  for (const auto& s : stats.Summaries()) {
    if (s.section == section) return s;
  }
  ADD_FAILURE() << "no section " << section;
  return {};
}

TEST(FrameStatsTest, EachSectionSumsUpItsOwnFrames) {
  eng::FrameStats stats;
  stats.SetKeepHistory(true);
  stats.SetSection("Hub");
  // 100 frames of 10 ms, 10 of which take 40 ms: the median stays 10, the 95th percentile 40.
  for (int i = 0; i < 100; ++i) stats.FrameEnded(i % 10 == 0 ? 0.040 : 0.010);
  stats.SetSection("Sanding");
  for (int i = 1; i <= 9; ++i) {
    stats.AddRenderCounts(100 + i, i == 5 ? 2 : 0, 0.0);
    stats.FrameEnded(i / 1000.0);
  }
  stats.SetSection("Hub");  // entered again: the same row
  stats.FrameEnded(0.010);

  const auto summaries = stats.Summaries();
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_EQ(summaries[0].section, "Hub");
  EXPECT_EQ(summaries[0].frames, 101);
  EXPECT_EQ(summaries[0].firstFrame, 0);
  EXPECT_NEAR(summaries[0].medianMs, 10.0, 1e-3);
  EXPECT_NEAR(summaries[0].p95Ms, 40.0, 1e-3);
  EXPECT_NEAR(summaries[0].maxMs, 40.0, 1e-3);
  EXPECT_EQ(summaries[0].drawsMax, 0);

  const auto sanding = Find(stats, "Sanding");
  EXPECT_EQ(sanding.firstFrame, 100);
  EXPECT_NEAR(sanding.medianMs, 5.0, 1e-3);
  EXPECT_NEAR(sanding.p95Ms, 9.0, 1e-3);
  EXPECT_EQ(sanding.drawsMedian, 105);
  EXPECT_EQ(sanding.drawsMax, 109);
  EXPECT_EQ(sanding.textureUploads, 2);
  EXPECT_NE(stats.Table().find("Sanding"), std::string::npos);
}

TEST(FrameStatsTest, WaitingForThePaceIsNotWork) {
  eng::FrameStats stats;
  stats.SetKeepHistory(true);
  stats.SetSection("Filling");
  for (int i = 0; i < 10; ++i) {
    stats.AddRenderCounts(50, 0, 0.012);  // 12 ms of a 16.7 ms frame spent waiting
    stats.FrameEnded(0.0167);
  }
  const auto s = Find(stats, "Filling");
  EXPECT_NEAR(s.medianMs, 16.7, 1e-3);
  EXPECT_NEAR(s.workMedianMs, 4.7, 1e-3);
  EXPECT_EQ(s.drawsMedian, 50);  // counts of one frame do not spill into the next
}

TEST(FrameStatsTest, WithoutHistoryOnlyTheRecentFramesAreKept) {
  eng::FrameStats stats;
  stats.SetSection("Powdering");
  for (int i = 0; i < 10000; ++i) stats.FrameEnded(0.016);
  EXPECT_TRUE(stats.Summaries().empty());
  const auto recent = stats.TakeRecent();
  EXPECT_EQ(recent.section, "Powdering");
  EXPECT_GT(recent.frames, 0);
  EXPECT_LE(recent.frames, 4096);
  EXPECT_NEAR(recent.medianMs, 16.0, 1e-3);
  EXPECT_EQ(stats.TakeRecent().frames, 0);  // taken once
}

}  // namespace

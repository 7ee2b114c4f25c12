// The log's memory sink, which tests and bots read.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

TEST(MemoryLog, ALongSessionKeepsTheNewestLinesWithinItsCapacity) {
  eng::MemoryLogSink sink(10);
  for (int i = 0; i < 25; ++i) sink.Write({eng::LogLevel::Log, "line " + std::to_string(i)});
  EXPECT_LE(sink.Entries().size(), 10u);
  EXPECT_TRUE(sink.Contains("line 24"));
  EXPECT_FALSE(sink.Contains("line 3"));
}

}  // namespace

// The event logs and the game log keep bounded memory during a run and bounded space on disk
// across runs: they rotate into "<file>.1" instead of growing without end.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/JsonLinesFile.h"

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("nailsalon_rotation_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::string EventLine(int n) { return nlohmann::json{{"n", n}, {"pad", std::string(40, 'x')}}.dump(); }

TEST(LogRotation, AnEventLogRotatesAndReadsBackItsNewestLinesInOrder) {
  const auto dir = FreshFolder("events");
  constexpr std::uintmax_t kMax = 4096;
  const std::size_t lineBytes = EventLine(0).size() + 1;
  {
    JsonLinesFile log(dir / "events.jsonl", kMax);
    for (int i = 0; i < 1000; ++i) log.Append(EventLine(i));
    EXPECT_LE(std::filesystem::file_size(log.file()), kMax);
    EXPECT_LE(std::filesystem::file_size(log.rotatedFile()), kMax);

    // What is on disk is the newest stretch, oldest first, ending with the last line written.
    const auto lines = log.ReadLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_GT(lines.size() * lineBytes, kMax);  // the rotated file and the current one
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(nlohmann::json::parse(lines[i])["n"], 1000 - static_cast<int>(lines.size()) + static_cast<int>(i));
    }
  }
  // A later run appends to the same file and still rotates at the same size.
  JsonLinesFile again(dir / "events.jsonl", kMax);
  for (int i = 0; i < 200; ++i) again.Append(EventLine(i));
  EXPECT_LE(std::filesystem::file_size(again.file()), kMax);
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u);
  std::filesystem::remove_all(dir);
}

TEST(LogRotation, AnEventLogKeepsOnlyItsNewestLinesInMemory) {
  JsonLinesFile log({});  // memory only
  const int total = static_cast<int>(JsonLinesFile::MAX_LINES_IN_MEMORY) + 500;
  for (int i = 0; i < total; ++i) log.Append(EventLine(i));
  const auto lines = log.writtenLines();
  ASSERT_EQ(lines.size(), JsonLinesFile::MAX_LINES_IN_MEMORY);
  EXPECT_EQ(nlohmann::json::parse(lines.back())["n"], total - 1);
  EXPECT_EQ(nlohmann::json::parse(lines.front())["n"], 500);
}

TEST(LogRotation, TheGameLogRotatesAtItsLimitAcrossRuns) {
  const auto dir = FreshFolder("gamelog");
  const auto file = dir / "logs" / "game.log";
  constexpr std::uintmax_t kMax = 2048;
  const std::string message(50, 'm');
  for (int run = 0; run < 3; ++run) {
    eng::FileLogSink sink(file, kMax);
    ASSERT_TRUE(sink.IsOpen());
    for (int i = 0; i < 100; ++i) sink.Write({eng::LogLevel::Log, message + std::to_string(i)});
  }
  EXPECT_LE(std::filesystem::file_size(file), kMax);
  EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), kMax);
  std::ifstream in(file);
  std::string last, line;
  while (std::getline(in, line)) last = line;
  EXPECT_EQ(last, "[log] " + message + "99");
  std::filesystem::remove_all(dir);
}

}  // namespace

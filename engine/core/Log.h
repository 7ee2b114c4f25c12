#pragma once
// Debug log of the game: four levels, several sinks (stderr, a file in the data folder, a memory
// sink that tests read). Game code writes through the static Debug facade, which forwards to the
// log of the current runtime (or to stderr when none is set up yet).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Log = 0, Warning = 1, Error = 2, Exception = 3 };
const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string message;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

class StderrLogSink : public LogSink {
 public:
  explicit StderrLogSink(LogLevel minimum = LogLevel::Log) : minimum_(minimum) {}
  void Write(const LogEntry& entry) override;

 private:
  LogLevel minimum_;
};

// Appends to a log file that is rotated: past `maxBytes` it becomes "<file>.1" (replacing the
// older one) and a new file starts, so a long session or many sessions keep the disk bounded.
class FileLogSink : public LogSink {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 8 * 1024 * 1024;
  explicit FileLogSink(const std::filesystem::path& file, std::uintmax_t maxBytes = kDefaultMaxBytes);
  void Write(const LogEntry& entry) override;
  bool IsOpen() const { return out_.is_open(); }

 private:
  void Rotate();

  std::filesystem::path file_;
  std::uintmax_t maxBytes_;
  std::uintmax_t bytes_ = 0;
  std::ofstream out_;
};

// Keeps the recent entries so tests and bots can assert the game's log lines. A long session
// keeps the newest `capacity` entries at most (the oldest half goes when it is full).
class MemoryLogSink : public LogSink {
 public:
  explicit MemoryLogSink(std::size_t capacity = 200000) : capacity_(capacity) {}
  void Write(const LogEntry& entry) override;
  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(std::string_view text) const;
  // Index of the first entry containing text at or after `from`, or -1.
  int Find(std::string_view text, int from = 0) const;
  void Clear() { entries_.clear(); }

 private:
  std::size_t capacity_;
  std::vector<LogEntry> entries_;
};

class Log {
 public:
  void AddSink(std::shared_ptr<LogSink> sink);
  void RemoveSink(const std::shared_ptr<LogSink>& sink);
  void Write(LogLevel level, std::string_view message);

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<LogSink>> sinks_;
};

// The game's logging calls.
struct Debug {
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(std::string_view message);
  static void Write(LogLevel level, std::string_view message);
};

}  // namespace eng

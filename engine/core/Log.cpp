/*
 * Passes each message to a list of sinks. Debug's functions go to the current Runtime's Log, or
 * straight to stderr when there is no Runtime, and Log::Write hands one entry to its sinks in the
 * order they were added. The file sink tracks its size to know when to rotate; the memory sink
 * keeps entries so that they can be searched.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>

#include "engine/core/Runtime.h"

namespace eng {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Log: return "log";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "log";
}

void StderrLogSink::Write(const LogEntry& entry) {
  if (entry.level < minimum_) return;
  std::cerr << '[' << LogLevelName(entry.level) << "] " << entry.message << '\n';
}

FileLogSink::FileLogSink(const std::filesystem::path& file, std::uintmax_t maxBytes)
    : file_(file), maxBytes_(maxBytes) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // file_size clears ec when it succeeds, so a failure of create_directories does not count here;
  // a file that does not exist yet starts at 0.
  bytes_ = ec ? 0 : size;
  out_.open(file, std::ios::app);
}

void FileLogSink::Rotate() {
  out_.close();
  std::error_code ec;
  std::filesystem::rename(file_, file_.string() + ".1", ec);
  // When the rename fails the file is started again rather than left to grow.
  out_.open(file_, ec ? std::ios::trunc : std::ios::app);
  bytes_ = 0;
}

void FileLogSink::Write(const LogEntry& entry) {
  if (!out_.is_open()) return;
  // The 4 covers the two brackets, the space and the newline: "hi" at level log is 2 + 3 + 4 = 9
  // bytes.
  const std::size_t size = entry.message.size() + std::char_traits<char>::length(LogLevelName(entry.level)) + 4;
  // An empty file is not rotated, so an entry larger than maxBytes_ is still written whole.
  if (bytes_ > 0 && bytes_ + size > maxBytes_) Rotate();
  if (!out_.is_open()) return;
  out_ << '[' << LogLevelName(entry.level) << "] " << entry.message << '\n';
  out_.flush();
  bytes_ += size;
}

void MemoryLogSink::Write(const LogEntry& entry) {
  if (capacity_ > 0 && entries_.size() >= capacity_) {
    // Dropping the older half at once spreads the cost of shifting: with a capacity of 100 it
    // happens once in 50 writes. Indexes from Find no longer match afterwards.
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size() / 2));
  }
  entries_.push_back(entry);
}

bool MemoryLogSink::Contains(std::string_view text) const { return Find(text) >= 0; }

bool MemoryLogSink::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(text) != std::string::npos;
  });
}

int MemoryLogSink::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.message.find(text) != std::string::npos;
  }));
}

int MemoryLogSink::Find(std::string_view text, int from) const {
  for (int i = std::max(0, from); i < static_cast<int>(entries_.size()); ++i) {
    if (entries_[i].message.find(text) != std::string::npos) return i;
  }
  return -1;
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(mutex_);
  sinks_.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(mutex_);
  sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

void Log::Write(LogLevel level, std::string_view message) {
  // Held while the sinks write, so entries from several threads reach them one at a time and in
  // the same order.
  std::lock_guard lock(mutex_);
  LogEntry entry{level, std::string(message)};
  for (auto& sink : sinks_) sink->Write(entry);
}

void Debug::Write(LogLevel level, std::string_view message) {
  if (Runtime* rt = Runtime::TryCurrent()) {
    rt->log().Write(level, message);
  } else {
    std::cerr << '[' << LogLevelName(level) << "] " << message << '\n';
  }
}

void Debug::Log(std::string_view message) { Write(LogLevel::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }
void Debug::LogException(std::string_view message) { Write(LogLevel::Exception, message); }

}  // namespace eng

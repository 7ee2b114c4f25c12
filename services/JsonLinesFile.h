#pragma once
// An append-only log of records, one JSON object per line, in a file of the data folder.
//
// Every line is written and flushed at once, so a crash loses at most the line being written;
// a torn or damaged line is skipped (with a warning) when the file is read back. Without a data
// folder the lines are kept in memory only. The latest lines written in this run are also kept in
// memory, at most MAX_LINES_IN_MEMORY of them, so a long session's memory stays flat.
//
// The file is rotated: when it passes MAX_FILE_BYTES it becomes "<file>.1" (replacing the older
// one) and a new file starts, so the disk holds at most about twice that per log.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

class JsonLinesFile {
 public:
  static constexpr std::size_t MAX_LINES_IN_MEMORY = 4096;
  static constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;

  // `file` empty: memory only. `maxFileBytes` 0: the default above.
  explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t maxFileBytes = 0);

  // Appends one line (a complete JSON object, no newline inside).
  void Append(const std::string& jsonObjectLine);
  // Every readable line: the rotated file then the current one when there are files, else the
  // lines of this run kept in memory.
  std::vector<std::string> ReadLines() const;
  // The latest lines written by this object (at most MAX_LINES_IN_MEMORY).
  std::vector<std::string> writtenLines() const { return {written_.begin(), written_.end()}; }
  const std::filesystem::path& file() const { return file_; }
  // Where the file goes when it is rotated.
  std::filesystem::path rotatedFile() const { return file_.string() + ".1"; }

  // The lines of a file that parse as JSON objects (damaged ones skipped with a warning).
  static std::vector<std::string> ReadFile(const std::filesystem::path& file);

 private:
  void RotateIfFull(std::size_t nextLineBytes);

  std::filesystem::path file_;
  std::uintmax_t maxFileBytes_;
  std::uintmax_t fileBytes_ = 0;  // size of the current file as far as this object knows
  bool sizeKnown_ = false;
  std::deque<std::string> written_;
  bool writeFailureReported_ = false;
};

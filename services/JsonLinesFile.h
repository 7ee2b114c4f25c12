#pragma once
// An append-only log of records, one JSON object per line, in a file of the data folder.
//
// Every line is written and flushed at once, so a crash loses at most the line being written;
// a torn or damaged line is skipped (with a warning) when the file is read back. Without a data
// folder the lines are kept in memory only. Lines written in this run are also kept in memory.
#include <filesystem>
#include <string>
#include <vector>

class JsonLinesFile {
 public:
  // `file` empty: memory only.
  explicit JsonLinesFile(std::filesystem::path file);

  // Appends one line (a complete JSON object, no newline inside).
  void Append(const std::string& jsonObjectLine);
  // Every readable line: the whole file when there is one, else the lines of this run.
  std::vector<std::string> ReadLines() const;
  // The lines written by this object.
  const std::vector<std::string>& writtenLines() const { return written_; }
  const std::filesystem::path& file() const { return file_; }

  // The lines of a file that parse as JSON objects (damaged ones skipped with a warning).
  static std::vector<std::string> ReadFile(const std::filesystem::path& file);

 private:
  std::filesystem::path file_;
  std::vector<std::string> written_;
  bool writeFailureReported_ = false;
};

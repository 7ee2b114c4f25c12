/*
 * Append puts each line in the memory queue first, then, when a path was given, rotates if needed
 * and appends to the file, which is opened afresh for every line. ReadLines goes back to the disk
 * if either file exists and falls back on the queue otherwise. Rotation and writing share one
 * failure flag that is never reset, so an object logs at most one error.
 */
#include "services/JsonLinesFile.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t maxFileBytes)
    : file_(std::move(file)), maxFileBytes_(maxFileBytes > 0 ? maxFileBytes : MAX_FILE_BYTES) {}

void JsonLinesFile::RotateIfFull(std::size_t nextLineBytes) {
  std::error_code ec;
  // The disk is asked for the size once; after that Append adds up the bytes it writes.
  if (!sizeKnown_) {
    // An earlier run's file counts too.
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    // A file that does not exist yet gives an error here and counts as empty.
    fileBytes_ = ec ? 0 : size;
    sizeKnown_ = true;
  }
  // With a limit of 100 and 90 bytes stored, a line of 10 bytes (newline included) still fits,
  // while 11 rotates first. An empty file is not rotated, so a line above the limit is still
  // written.
  if (fileBytes_ == 0 || fileBytes_ + nextLineBytes <= maxFileBytes_) return;
  std::filesystem::rename(file_, rotatedFile(), ec);
  if (ec) {
    // Without a rotation the log grows on; saying so once is enough (see Append).
    if (!writeFailureReported_) {
      // Set before logging, so an Append triggered by this very error does not report again.
      writeFailureReported_ = true;
      eng::Debug::LogError("Event log: cannot rotate " + file_.string() + " (" + ec.message() + ")");
    }
    return;
  }
  fileBytes_ = 0;
}

void JsonLinesFile::Append(const std::string& jsonObjectLine) {
  written_.push_back(jsonObjectLine);
  if (written_.size() > MAX_LINES_IN_MEMORY) written_.pop_front();
  if (file_.empty()) return;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  RotateIfFull(jsonObjectLine.size() + 1);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (out) {
    out << jsonObjectLine << '\n';
    out.flush();
  }
  // Tested again because the write or the flush can fail after a successful open.
  if (out) {
    fileBytes_ += jsonObjectLine.size() + 1;
  } else if (!writeFailureReported_) {
    // Reported once: the error log itself may be forwarded into an event log, and a failing disk
    // must not turn that into a stream of errors. The latest lines stay in memory.
    writeFailureReported_ = true;
    eng::Debug::LogError("Event log: cannot write " + file_.string() + "; the latest events of this run are kept in memory");
  }
}

std::vector<std::string> JsonLinesFile::ReadLines() const {
  if (file_.empty()) return writtenLines();
  std::error_code ec;
  const bool current = std::filesystem::exists(file_, ec);
  const bool rotated = std::filesystem::exists(rotatedFile(), ec);
  if (!current && !rotated) return writtenLines();
  std::vector<std::string> lines = rotated ? ReadFile(rotatedFile()) : std::vector<std::string>{};
  if (current) {
    std::vector<std::string> more = ReadFile(file_);
    lines.insert(lines.end(), more.begin(), more.end());
  }
  return lines;
}

std::vector<std::string> JsonLinesFile::ReadFile(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  if (!in) return lines;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank lines are counted too, so the number in the warning matches the file.
    ++number;
    if (line.empty()) continue;
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
      eng::Debug::LogWarning("Event log: skipping damaged line " + std::to_string(number) + " of " + file.string());
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

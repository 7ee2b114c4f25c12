#include "services/JsonLinesFile.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

JsonLinesFile::JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesFile::Append(const std::string& jsonObjectLine) {
  written_.push_back(jsonObjectLine);
  if (file_.empty()) return;
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  if (out) {
    out << jsonObjectLine << '\n';
    out.flush();
  }
  if (!out && !writeFailureReported_) {
    // Reported once: the error log itself may be forwarded into an event log, and a failing disk
    // must not turn that into a stream of errors. The lines stay in memory.
    writeFailureReported_ = true;
    eng::Debug::LogError("Event log: cannot write " + file_.string() + "; events of this run are kept in memory");
  }
}

std::vector<std::string> JsonLinesFile::ReadLines() const {
  if (file_.empty()) return written_;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return written_;
  return ReadFile(file_);
}

std::vector<std::string> JsonLinesFile::ReadFile(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  if (!in) return lines;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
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

#pragma once
// The preferences store: strings, integers and floats under text keys.
//
// Durable and atomic: every change rewrites the store to a temporary file, flushes it and renames
// it over the old one, so a kill at any moment leaves the old or the new state. A damaged store
// file is moved aside (name + ".damaged-<time>"), reported at error level, and the store starts
// with whatever entries could still be read. With an empty path the store lives in memory only.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Preferences {
 public:
  explicit Preferences(std::filesystem::path file = {});

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every change is already on disk; kept for callers that save explicitly.
  void Save() {}

  const std::filesystem::path& file() const { return file_; }
  // Where a damaged store was moved at load, if it was.
  const std::optional<std::filesystem::path>& damagedCopy() const { return damagedCopy_; }
  // False when the last write to disk failed (reported at error level; the values stay in memory).
  bool lastWriteOk() const { return lastWriteOk_; }

 private:
  using Value = std::variant<std::string, int, float>;
  void Load();
  void Write();
  void KeepUnreadableStore();

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  std::optional<std::filesystem::path> damagedCopy_;
  bool lastWriteOk_ = true;
  // Set when a store could not be read or a damaged one not copied aside: it must not be replaced.
  bool memoryOnly_ = false;
};

}  // namespace eng

#pragma once
// The preferences store: strings, integers and floats under text keys.
//
// Durable and atomic: a write puts the whole store into a temporary file, flushes it and renames
// it over the old one, so a kill at any moment leaves the old or the new state. By default every
// change is written at once; with deferred writes (the game's runtime turns them on) changes are
// kept in memory, where every reader sees them at once, and Flush() writes all of them together,
// so the several changes of one frame reach the disk as one state or not at all. A damaged store
// file is moved aside (name + ".damaged-<time>"), reported at error level, and the store starts
// with whatever entries could still be read. With an empty path the store lives in memory only.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/WriteBehind.h"

namespace eng {

class Preferences {
 public:
  explicit Preferences(std::filesystem::path file = {});
  // Writes what is still pending.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the pending changes now and, writing behind, waits until the disk holds them. Answers
  // whether it does.
  bool Save();

  // Deferred writes: changes wait in memory for Flush(). Turning them off writes what is pending.
  void SetDeferredWrites(bool deferred);
  bool deferredWrites() const { return deferred_; }
  // Writes every change not yet on disk in one atomic replacement of the store; nothing to do
  // when none is pending. A failed write keeps the changes pending, so the next Flush() tries
  // again. Answers whether the disk now holds every change.
  bool Flush();
  // Changes not yet on disk: pending, or handed to the writer and not yet written.
  bool hasPendingChanges() const;
  // Writing behind (the game turns it on): Flush() hands the store's state to a thread of its own,
  // which writes it the same way (temporary file, flush, rename), and returns at once, so no
  // frame waits for the disk; a failure is reported, and retried, at a later Flush(). Save() and
  // the end of the store wait for the writes.
  void SetWriteBehind(bool on);

  const std::filesystem::path& file() const { return file_; }
  // Reads the text of a store file as a load would, without touching any file: answers the
  // number of entries read and adds one line per problem (a damaged line, a missing end line).
  static std::size_t ReadStoreText(const std::string& text, std::vector<std::string>* problems);

  // Where a damaged store was moved at load, if it was.
  const std::optional<std::filesystem::path>& damagedCopy() const { return damagedCopy_; }
  // False when the last write to disk failed (reported at error level; the values stay in memory).
  bool lastWriteOk() const { return lastWriteOk_; }

 private:
  using Value = std::variant<std::string, int, float>;
  void Load();
  void Changed();
  void Write();
  std::string Encode() const;
  // Writes `data` as the store `file`: answers an error text or "". Runs on either thread.
  static std::string WriteStore(const std::filesystem::path& file, const std::string& data);
  void ReportWrite(const std::string& err);
  void TakeWriteOutcome();
  void KeepUnreadableStore(const std::string& reason);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  std::optional<std::filesystem::path> damagedCopy_;
  bool lastWriteOk_ = true;
  bool deferred_ = false;
  bool pending_ = false;  // changes in memory that the disk does not hold yet
  // Set when a store could not be read or a damaged one not copied aside: it must not be replaced.
  bool memoryOnly_ = false;
  std::unique_ptr<WriteBehind> writer_;
};

}  // namespace eng

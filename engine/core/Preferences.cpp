#include "engine/core/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

// The store file holds one JSON object per line, so that when a few bytes of it are damaged the
// other lines (and the progress they hold) can still be read:
//   {"k":"progress","t":"s","v":"{...}"}
//   {"k":"openMarble","t":"i","v":2}
//   {"k":"volume","t":"f","v":0.5}
//   {"end":3}
// The last line counts the entries, so a file cut short at a line boundary is noticed too.

namespace eng {
namespace {

using json = nlohmann::json;

std::string ErrnoText() { return std::strerror(errno); }

// Writes all of `data` to a new file and flushes it to the disk. Answers an error text or "".
std::string WriteFileDurably(const std::filesystem::path& path, const std::string& data, int flags) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
  if (fd < 0) return "cannot create " + path.string() + ": " + ErrnoText();
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string err = "cannot write " + path.string() + ": " + ErrnoText();
      ::close(fd);
      return err;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    std::string err = "cannot flush " + path.string() + ": " + ErrnoText();
    ::close(fd);
    return err;
  }
  if (::close(fd) != 0) return "cannot close " + path.string() + ": " + ErrnoText();
  return {};
}

// Makes a rename inside `dir` durable.
std::string SyncFolder(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return "cannot open folder " + dir.string() + ": " + ErrnoText();
  int rc = ::fsync(fd);
  std::string err = rc != 0 ? "cannot flush folder " + dir.string() + ": " + ErrnoText() : "";
  ::close(fd);
  return err;
}

json EncodeValue(const std::string& key, const std::variant<std::string, int, float>& value) {
  json line;
  line["k"] = key;
  if (const auto* s = std::get_if<std::string>(&value)) {
    line["t"] = "s";
    line["v"] = *s;
  } else if (const auto* i = std::get_if<int>(&value)) {
    line["t"] = "i";
    line["v"] = *i;
  } else {
    float f = std::get<float>(value);
    line["t"] = "f";
    // JSON has no NaN or infinity; keep them as words so they survive a reload.
    if (std::isnan(f)) line["v"] = "nan";
    else if (std::isinf(f)) line["v"] = f > 0 ? "inf" : "-inf";
    else line["v"] = static_cast<double>(f);
  }
  return line;
}

std::optional<float> DecodeFloat(const json& v) {
  if (v.is_number()) return static_cast<float>(v.get<double>());
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    if (s == "nan") return std::nanf("");
    if (s == "inf") return HUGE_VALF;
    if (s == "-inf") return -HUGE_VALF;
  }
  return std::nullopt;
}

struct ParsedStore {
  std::map<std::string, std::variant<std::string, int, float>, std::less<>> values;
  std::vector<std::string> problems;
};

// Reads one entry line into `out`; answers a problem text or "".
std::string ParseEntry(const std::string& text, ParsedStore& out, std::optional<long long>& endCount) {
  json line = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (line.is_discarded()) return "not valid JSON (or not valid UTF-8)";
  if (!line.is_object()) return "not an entry";
  if (line.size() == 1 && line.contains("end") && line["end"].is_number_integer()) {
    endCount = line["end"].get<long long>();
    return {};
  }
  if (!line.contains("k") || !line["k"].is_string() || !line.contains("t") || !line["t"].is_string() ||
      !line.contains("v")) {
    return "entry without key, type or value";
  }
  const std::string key = line["k"].get<std::string>();
  const std::string type = line["t"].get<std::string>();
  const json& v = line["v"];
  if (type == "s" && v.is_string()) {
    out.values[key] = v.get<std::string>();
  } else if (type == "i" && v.is_number_integer() && v.get<long long>() >= INT32_MIN &&
             v.get<long long>() <= INT32_MAX) {
    out.values[key] = static_cast<int>(v.get<long long>());
  } else if (auto f = type == "f" ? DecodeFloat(v) : std::nullopt) {
    out.values[key] = *f;
  } else {
    return "value of key \"" + key + "\" does not match its type";
  }
  return {};
}

ParsedStore ParseStore(const std::string& data) {
  ParsedStore out;
  std::optional<long long> endCount;
  long long entries = 0;
  std::size_t pos = 0;
  int lineNo = 0;
  while (pos < data.size()) {
    std::size_t nl = data.find('\n', pos);
    std::string where = "line " + std::to_string(++lineNo) + ": ";
    if (nl == std::string::npos) {
      // A cut line can still parse (a number cut in half, say); never trust it.
      out.problems.push_back(where + "cut short");
      break;
    }
    std::string text = data.substr(pos, nl - pos);
    pos = nl + 1;
    if (endCount) out.problems.push_back(where + "data after the end line");
    bool hadEnd = endCount.has_value();
    std::string problem = ParseEntry(text, out, endCount);
    if (!problem.empty()) {
      out.problems.push_back(where + problem);
    } else if (!hadEnd && !endCount) {
      ++entries;
    }
  }
  if (!endCount) {
    out.problems.push_back("the end line is missing (the file was cut short)");
  } else if (*endCount != entries) {
    out.problems.push_back("the end line counts " + std::to_string(*endCount) + " entries, found " +
                           std::to_string(entries));
  }
  return out;
}

// The file holds UTF-8 only: other bytes are replaced (with a warning) before they are kept, so
// what the game reads back after a restart is what it reads now.
std::string Utf8Text(std::string_view text, const char* what) {
  json j = std::string(text);
  try {
    (void)j.dump();
    return std::string(text);
  } catch (const json::type_error&) {
    std::string fixed = json::parse(j.dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
    Debug::LogWarning(std::string("Preferences: a ") + what + " is not valid UTF-8, kept as \"" + fixed + "\"");
    return fixed;
  }
}

// A name beside `file` that no file has yet: "<file>.damaged-<unix time>" (then "-2", "-3", ...).
std::filesystem::path DamagedName(const std::filesystem::path& file, int attempt) {
  std::string name = file.string() + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name;
}

}  // namespace

std::size_t Preferences::ReadStoreText(const std::string& text, std::vector<std::string>* problems) {
  ParsedStore parsed = ParseStore(text);
  if (problems) problems->insert(problems->end(), parsed.problems.begin(), parsed.problems.end());
  return parsed.values.size();
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  if (!file_.empty()) Load();
}

Preferences::~Preferences() { Save(); }

void Preferences::SetDeferredWrites(bool deferred) {
  deferred_ = deferred;
  if (!deferred_) Save();
}

void Preferences::SetWriteBehind(bool on) {
  if (on && !writer_) writer_ = std::make_unique<WriteBehind>();
  if (!on && writer_) {
    Save();
    writer_.reset();
  }
}

bool Preferences::Flush() {
  TakeWriteOutcome();
  if (!pending_) return lastWriteOk_;
  if (writer_ && !file_.empty() && !memoryOnly_) {
    // The state as it is now, written on the writer's thread.
    writer_->Submit([file = file_, data = Encode()] { return WriteStore(file, data); });
    pending_ = false;
    return lastWriteOk_;
  }
  Write();
  pending_ = !lastWriteOk_ && !memoryOnly_;
  return lastWriteOk_;
}

bool Preferences::Save() {
  Flush();
  if (writer_) {
    writer_->Wait();
    TakeWriteOutcome();
  }
  return !pending_ && lastWriteOk_;
}

bool Preferences::hasPendingChanges() const { return pending_ || (writer_ && writer_->busy()); }

void Preferences::TakeWriteOutcome() {
  if (!writer_) return;
  std::optional<std::string> err = writer_->TakeOutcome();
  if (!err) return;
  ReportWrite(*err);
  // A state that failed is written again at the next flush, unless a newer one is on its way.
  if (!err->empty() && !writer_->busy()) pending_ = true;
}

void Preferences::Changed() {
  pending_ = !file_.empty() && !memoryOnly_;
  if (!deferred_) Flush();
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(Utf8Text(key, "key"), Value(Utf8Text(value, "value")));
  Changed();
}

void Preferences::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(Utf8Text(key, "key"), Value(value));
  Changed();
}

void Preferences::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(Utf8Text(key, "key"), Value(value));
  Changed();
}

void Preferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Changed();
}

void Preferences::DeleteAll() {
  values_.clear();
  Changed();
}

namespace {

// The whole file, or an error text: a folder or a device in the store's place, or a read that
// fails, is an unreadable store, never an empty one.
std::optional<std::string> ReadStoreFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (!std::filesystem::is_regular_file(status)) {
    error = std::filesystem::is_directory(status) ? "a folder is in its place" : "it is not a plain file";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = ErrnoText();
    return std::nullopt;
  }
  std::string data;
  try {
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  if (in.bad()) {
    error = ErrnoText();
    return std::nullopt;
  }
  return data;
}

}  // namespace

void Preferences::Load() {
  std::error_code ec;
  if (std::filesystem::symlink_status(file_, ec).type() == std::filesystem::file_type::not_found) return;  // a first run
  std::string error;
  std::optional<std::string> read = ReadStoreFile(file_, error);
  if (!read) {
    KeepUnreadableStore(error);
    return;
  }
  const std::string& data = *read;
  ParsedStore parsed = ParseStore(data);
  values_ = std::move(parsed.values);
  if (parsed.problems.empty()) return;

  // Keep the damaged bytes as they are, beside the store, before anything replaces them.
  std::string problems;
  for (const auto& p : parsed.problems) problems += (problems.empty() ? "" : "; ") + p;
  std::string err = "no free name";
  for (int attempt = 1; attempt <= 100; ++attempt) {
    std::filesystem::path copy = DamagedName(file_, attempt);
    std::error_code ec;
    if (std::filesystem::exists(copy, ec)) continue;  // never replace an earlier copy
    err = WriteFileDurably(copy, data, O_EXCL);
    if (err.empty()) {
      damagedCopy_ = copy;
      break;
    }
    if (!std::filesystem::exists(copy, ec)) break;
  }
  if (!damagedCopy_) {
    // Without a copy the damaged file must stay where it is: keep every change in memory only.
    Debug::LogError("Preferences: the store " + file_.string() + " is damaged (" + problems +
                    ") and could not be copied aside (" + err + "); changes are kept in memory only");
    memoryOnly_ = true;
    lastWriteOk_ = false;
    return;
  }
  Debug::LogError("Preferences: the store " + file_.string() + " is damaged (" + problems +
                  "); kept it as " + damagedCopy_->string() + " and recovered " +
                  std::to_string(values_.size()) + " entries");
  // Save what was recovered, so the next start reads a sound store.
  Write();
}

void Preferences::KeepUnreadableStore(const std::string& reason) {
  // A store that exists but cannot be read must not be replaced by an empty one.
  Debug::LogError("Preferences: cannot read " + file_.string() + " (" + reason +
                  "); starting with no saved values, changes are kept in memory only");
  memoryOnly_ = true;
  lastWriteOk_ = false;
}

std::string Preferences::Encode() const {
  std::string data;
  for (const auto& [key, value] : values_) {
    data += EncodeValue(key, value).dump(-1, ' ', false, json::error_handler_t::replace);
    data += '\n';
  }
  data += "{\"end\":" + std::to_string(values_.size()) + "}\n";
  return data;
}

std::string Preferences::WriteStore(const std::filesystem::path& file, const std::string& data) {
  const std::filesystem::path dir = file.parent_path();
  const std::filesystem::path tmp = file.string() + ".tmp";
  std::string err;
  std::error_code ec;
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ec) err = "cannot create folder " + dir.string() + ": " + ec.message();
  if (err.empty()) err = WriteFileDurably(tmp, data, O_TRUNC);
  if (err.empty() && ::rename(tmp.c_str(), file.c_str()) != 0) {
    err = "cannot rename " + tmp.string() + " to " + file.string() + ": " + ErrnoText();
  }
  if (err.empty()) err = SyncFolder(dir);
  if (!err.empty()) ::unlink(tmp.c_str());
  return err;
}

void Preferences::ReportWrite(const std::string& err) {
  if (!err.empty()) {
    // Pending changes are tried again at every flush (each frame): report the first failure of a
    // run of them, not every retry.
    if (lastWriteOk_) {
      Debug::LogError("Preferences: could not save " + file_.string() + " (" + err +
                      "); the values are kept in memory and saving is tried again");
    }
  } else if (!lastWriteOk_) {
    Debug::Log("Preferences: " + file_.string() + " is saved again");
  }
  lastWriteOk_ = err.empty();
}

void Preferences::Write() {
  if (file_.empty() || memoryOnly_) return;
  ReportWrite(WriteStore(file_, Encode()));
}

}  // namespace eng

#pragma once
// The parameters of an analytics or publisher event: text keys in the order they were added,
// each with an int, a number, a flag, a text, a nested map or an array (or nothing at all).
//
//   EventParams params{{"level", 7}, {"tool", "marblePaint"}};
//   params.Set("adReady", 1);
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class EventValue;
struct EventEntry;
using EventArray = std::vector<EventValue>;

// An insertion-ordered map: reports and diagnostics list the entries as the caller wrote them.
class EventParams {
 public:
  EventParams() = default;
  EventParams(std::initializer_list<EventEntry> entries);

  // Replaces the value of an existing key in place, or appends a new entry.
  void Set(std::string_view key, EventValue value);
  bool Contains(std::string_view key) const;
  // Null when the key is absent.
  const EventValue* Find(std::string_view key) const;
  // True when the key was present.
  bool Remove(std::string_view key);

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  std::vector<EventEntry>::const_iterator begin() const;
  std::vector<EventEntry>::const_iterator end() const;

  bool operator==(const EventParams& other) const;

 private:
  std::vector<EventEntry> entries_;
};

class EventValue {
 public:
  using Storage = std::variant<std::monostate, std::int64_t, double, bool, std::string, EventParams, EventArray>;

  EventValue() = default;  // a missing value
  EventValue(int v) : value_(static_cast<std::int64_t>(v)) {}
  EventValue(long v) : value_(static_cast<std::int64_t>(v)) {}
  EventValue(long long v) : value_(static_cast<std::int64_t>(v)) {}
  EventValue(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
  // Counts and sizes; values beyond the 64-bit signed range are not expected in events.
  EventValue(unsigned long v) : value_(static_cast<std::int64_t>(v)) {}
  EventValue(unsigned long long v) : value_(static_cast<std::int64_t>(v)) {}
  EventValue(double v) : value_(v) {}
  EventValue(bool v) : value_(v) {}
  EventValue(const char* v) : value_(std::string(v ? v : "")) {}
  EventValue(std::string v) : value_(std::move(v)) {}
  EventValue(std::string_view v) : value_(std::string(v)) {}
  EventValue(EventParams v) : value_(std::move(v)) {}
  EventValue(EventArray v) : value_(std::move(v)) {}

  bool isMissing() const { return std::holds_alternative<std::monostate>(value_); }
  const EventParams* asMap() const { return std::get_if<EventParams>(&value_); }
  const EventArray* asArray() const { return std::get_if<EventArray>(&value_); }
  const std::int64_t* asInt() const { return std::get_if<std::int64_t>(&value_); }
  const std::string* asString() const { return std::get_if<std::string>(&value_); }
  const Storage& storage() const { return value_; }

  // The value as plain text: decimal numbers, "true"/"false", the text itself, empty when
  // missing. Maps and arrays have no plain text (see JsonUtils).
  std::string Text() const;

  bool operator==(const EventValue& other) const { return value_ == other.value_; }

 private:
  Storage value_;
};

struct EventEntry {
  std::string key;
  EventValue value;
  bool operator==(const EventEntry& other) const { return key == other.key && value == other.value; }
};

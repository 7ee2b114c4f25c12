/*
 * Keeps event parameters in a vector searched front to back, which preserves insertion order, and
 * renders single values as text. Set keeps the keys unique, and Find and Remove rely on that by
 * stopping at the first match.
 */
#include "services/EventParams.h"

#include <algorithm>
#include <charconv>

EventParams::EventParams(std::initializer_list<EventEntry> entries) {
  // A repeated key keeps its first place and its last value, as repeated Set calls would.
  for (const auto& e : entries) Set(e.key, e.value);
}

void EventParams::Set(std::string_view key, EventValue value) {
  for (auto& e : entries_) {
    if (e.key == key) {
      e.value = std::move(value);
      return;
    }
  }
  entries_.push_back(EventEntry{std::string(key), std::move(value)});
}

bool EventParams::Contains(std::string_view key) const { return Find(key) != nullptr; }

// The pointer leads into the vector, so a later Set or Remove can leave it dangling.
const EventValue* EventParams::Find(std::string_view key) const {
  for (const auto& e : entries_) {
    if (e.key == key) return &e.value;
  }
  return nullptr;
}

bool EventParams::Remove(std::string_view key) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const EventEntry& e) { return e.key == key; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

std::vector<EventEntry>::const_iterator EventParams::begin() const { return entries_.begin(); }
std::vector<EventEntry>::const_iterator EventParams::end() const { return entries_.end(); }

// Order and type count: {a, b} differs from {b, a}, and the int 1 differs from the double 1.0.
bool EventParams::operator==(const EventParams& other) const { return entries_ == other.entries_; }

namespace {

std::string NumberText(double v) {
  char buf[64];
  // 64 bytes hold the shortest form of any double, so the error code goes unchecked; 0.5 gives
  // "0.5" and 3.0 gives "3".
  auto res = std::to_chars(buf, buf + sizeof(buf), v);  // shortest text that reads back the same
  return std::string(buf, res.ptr);
}

}  // namespace

std::string EventValue::Text() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const { return NumberText(v); }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return v; }
    // A map, an array and a missing value give the same empty text as an empty string.
    std::string operator()(const EventParams&) const { return {}; }
    std::string operator()(const EventArray&) const { return {}; }
  };
  return std::visit(Visitor{}, value_);
}

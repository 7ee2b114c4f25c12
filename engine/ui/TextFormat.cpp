/*
 * Fills numbered placeholders in a format string and turns basic values into the strings that go
 * into them. FormatText makes one pass over the format and doesn't scan inserted arguments again,
 * so braces inside them stay as they are.
 */
#include "engine/ui/TextFormat.h"

#include <charconv>
#include <cmath>

namespace eng {

std::string FormatText(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Tested before placeholders, so "{{0}}" comes out as "{0}" and takes no argument.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = format.find('}', i);
      if (close != std::string_view::npos) {
        std::string_view inner = format.substr(i + 1, close - i - 1);
        inner = inner.substr(0, inner.find_first_of(",:"));  // width and format hints are not used
        std::size_t index = 0;
        auto [p, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
        // The index must fill the whole field and name an existing argument. "{0:N2}" becomes
        // argument 0, while "{}", "{name}" or "{5}" with two arguments stay in the text unchanged.
        if (ec == std::errc() && p == inner.data() + inner.size() && !inner.empty() && index < args.size()) {
          out += args[index];
          i = close;
          continue;
        }
      }
    }
    out.push_back(c);
  }
  return out;
}

std::string ToText(std::string_view v) { return std::string(v); }
// Without this overload a C string would pick the bool one and print "True".
std::string ToText(const char* v) { return v ? std::string(v) : std::string(); }
std::string ToText(const std::string& v) { return v; }
std::string ToText(int v) { return std::to_string(v); }
std::string ToText(long v) { return std::to_string(v); }
std::string ToText(long long v) { return std::to_string(v); }
std::string ToText(unsigned v) { return std::to_string(v); }
std::string ToText(unsigned long v) { return std::to_string(v); }
std::string ToText(unsigned long long v) { return std::to_string(v); }
std::string ToText(bool v) { return v ? "True" : "False"; }

std::string ToText(float v) {
  if (std::isnan(v) || std::isinf(v)) return ToText(static_cast<double>(v));
  char buf[32];
  // Shortest digits that read back as the same float: 0.1f gives "0.1", where going through double
  // would give "0.10000000149011612".
  auto [p, ec] = std::to_chars(buf, buf + sizeof(buf), v);
  return ec == std::errc() ? std::string(buf, p) : std::to_string(v);
}

std::string ToText(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof(buf), v);
  return ec == std::errc() ? std::string(buf, p) : std::to_string(v);
}

}  // namespace eng

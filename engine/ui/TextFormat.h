#pragma once
// Composite formatting of display texts: "Day {0}", "{0} : {1} of {2}", "{0}%". Arguments are
// numbered from 0 and may repeat; "{{" and "}}" stand for braces; a placeholder without an
// argument stays as written.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::string FormatText(std::string_view format, const std::vector<std::string>& args);

std::string ToText(std::string_view v);
std::string ToText(const char* v);
std::string ToText(const std::string& v);
std::string ToText(int v);
std::string ToText(long v);
std::string ToText(long long v);
std::string ToText(unsigned v);
std::string ToText(unsigned long v);
std::string ToText(unsigned long long v);
std::string ToText(double v);  // shortest form: 3, 2.5, 0.125
std::string ToText(float v);
std::string ToText(bool v);    // True / False, as the game's texts write them

template <class... A>
std::string FormatText(std::string_view format, const A&... args) {
  return FormatText(format, std::vector<std::string>{ToText(args)...});
}

}  // namespace eng

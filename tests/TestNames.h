#pragma once
// Readable names for table-driven test cases: "Nail/ColorLayer _Amount" becomes
// "Nail_ColorLayer_Amount", which gtest accepts as a case name (letters, digits, underscores).
#include <cctype>
#include <string>
#include <string_view>

inline std::string TestCaseName(std::string_view text) {
  std::string name;
  for (char ch : text) {
    bool word = std::isalnum(static_cast<unsigned char>(ch));
    if (word) {
      name += ch;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "Empty" : name;
}

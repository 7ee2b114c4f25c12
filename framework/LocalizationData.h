#pragma once
// A localisation table as its file holds it: {"items": [{"key": "...", "value": "..."}, ...]}.
#include <string>
#include <vector>

struct LocalizationItem {
  std::string key;
  std::string value;
};

struct LocalizationData {
  std::vector<LocalizationItem> items;
  // Parses the file's text; false (with `error` set) when it is not of the table's form.
  static bool Parse(const std::string& text, LocalizationData& out, std::string& error);
};

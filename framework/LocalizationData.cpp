/*
 * Checks the table's form while copying its items, and stops at the first mismatch.
 */
#include "framework/LocalizationData.h"

#include <nlohmann/json.hpp>

bool LocalizationData::Parse(const std::string& text, LocalizationData& out, std::string& error) {
  out.items.clear();
  // The false turns exceptions off; malformed text comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return false;
  }
  auto items = doc.find("items");
  if (items == doc.end() || !items->is_array()) {
    error = "no \"items\" array";
    return false;
  }
  for (const auto& item : *items) {
    if (!item.is_object() || !item.contains("key") || !item.contains("value") || !item["key"].is_string() ||
        !item["value"].is_string()) {
      error = "an item without a text \"key\" and \"value\"";
      // One bad item fails the whole table, and the items before it stay in out.
      return false;
    }
    out.items.push_back({item["key"].get<std::string>(), item["value"].get<std::string>()});
  }
  return true;
}

/*
 * Builds the text by recursion: the public overloads start an empty string, and AppendMap and
 * AppendArray add to that one string, calling each other for nested values. A map whose only entry
 * "a" is an array of 1 and 2 gives { "a": [ 1, 2 ] }.
 */
#include "services/JsonUtils.h"

std::string JsonUtils::ToJsonString(const EventParams* parameters) {
  if (!parameters) return "NULL";
  return ToJsonString(*parameters);
}

std::string JsonUtils::ToJsonString(const EventParams& parameters) {
  std::string out;
  AppendMap(out, parameters);
  return out;
}

std::string JsonUtils::ToJsonString(const EventArray& array) {
  std::string out;
  AppendArray(out, array);
  return out;
}

void JsonUtils::AppendMap(std::string& out, const EventParams& map) {
  // An empty map comes out as two braces with two spaces between them, since both ends bring their
  // own.
  out += "{ ";
  bool first = true;
  for (const auto& entry : map) {
    // The comma goes before each entry but the first, so none trails at the end.
    if (!first) out += ", ";
    first = false;
    out += '"';
    out += entry.key;
    out += "\": ";
    if (const auto* nested = entry.value.asMap()) {
      AppendMap(out, *nested);
    } else if (const auto* array = entry.value.asArray()) {
      AppendArray(out, *array);
    } else {
      // Scalars (and a missing value, as empty text) are quoted inside a map.
      out += '"';
      out += entry.value.Text();
      out += '"';
    }
  }
  out += " }";
}

void JsonUtils::AppendArray(std::string& out, const EventArray& array) {
  out += "[ ";
  bool first = true;
  for (const auto& element : array) {
    if (!first) out += ", ";
    first = false;
    if (const auto* nested = element.asMap()) {
      AppendMap(out, *nested);
    } else if (const auto* inner = element.asArray()) {
      AppendArray(out, *inner);
    } else {
      // Array elements go unquoted; a missing element writes nothing rather than failing.
      out += element.Text();
    }
  }
  out += " ]";
}

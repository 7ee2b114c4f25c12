/*
 * Converts event parameters to JSON and back by recursion: a map calls the value conversion for
 * each entry, and a value that holds a map or an array calls back into it. ordered_json keeps the
 * members in the order of the entries.
 */
#include "services/EventParamsJson.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

ordered_json EventParamsJson::ToJson(const EventParams& params) {
  // Set up as an object so that an empty map gives {} and not null.
  ordered_json out = ordered_json::object();
  for (const auto& entry : params) out[entry.key] = ToJson(entry.value);
  return out;
}

ordered_json EventParamsJson::ToJson(const EventValue& value) {
  struct Visitor {
    ordered_json operator()(std::monostate) const { return nullptr; }
    ordered_json operator()(std::int64_t v) const { return v; }
    // The library writes NaN and infinities as null, so they read back from text as missing
    // values.
    ordered_json operator()(double v) const { return v; }
    ordered_json operator()(bool v) const { return v; }
    ordered_json operator()(const std::string& v) const { return v; }
    ordered_json operator()(const EventParams& v) const { return EventParamsJson::ToJson(v); }
    ordered_json operator()(const EventArray& v) const {
      ordered_json out = ordered_json::array();
      for (const auto& e : v) out.push_back(EventParamsJson::ToJson(e));
      return out;
    }
  };
  return std::visit(Visitor{}, value.storage());
}

EventValue EventParamsJson::FromJson(const ordered_json& json) {
  switch (json.type()) {
    case ordered_json::value_t::object: return MapFromJson(json);
    case ordered_json::value_t::array: {
      EventArray out;
      for (const auto& e : json) out.push_back(FromJson(e));
      return out;
    }
    case ordered_json::value_t::string: return json.get<std::string>();
    case ordered_json::value_t::boolean: return json.get<bool>();
    case ordered_json::value_t::number_integer: return json.get<std::int64_t>();
    // The parser types non-negative integers as unsigned, so a 7 read from text arrives here and
    // becomes the same signed value as EventValue(7).
    case ordered_json::value_t::number_unsigned: return static_cast<std::int64_t>(json.get<std::uint64_t>());
    case ordered_json::value_t::number_float: return json.get<double>();
    default: return EventValue{};
  }
}

EventParams EventParamsJson::MapFromJson(const ordered_json& json) {
  EventParams out;
  if (!json.is_object()) return out;
  for (auto it = json.begin(); it != json.end(); ++it) out.Set(it.key(), FromJson(it.value()));
  return out;
}

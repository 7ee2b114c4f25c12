#pragma once
// Event parameters to and from JSON (for the local event logs). Only .cpp files include the
// JSON library itself; this header needs its forward declarations alone.
#include <nlohmann/json_fwd.hpp>

#include "services/EventParams.h"

class EventParamsJson {
 public:
  static nlohmann::ordered_json ToJson(const EventParams& params);
  static nlohmann::ordered_json ToJson(const EventValue& value);
  // Objects become maps, arrays arrays, null a missing value; other members keep their type.
  static EventValue FromJson(const nlohmann::ordered_json& json);
  // Empty map when `json` is not an object.
  static EventParams MapFromJson(const nlohmann::ordered_json& json);
};

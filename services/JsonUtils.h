#pragma once
// Event parameters as one line of text for the debug log.
//
// The layout is fixed (other tools read these lines): { "key": "value", "n": "7" } for maps,
// [ 1, 2 ] for arrays. Nothing is escaped: this is for reading, not for parsing.
#include <string>

#include "services/EventParams.h"

class JsonUtils {
 public:
  // "NULL" when there is no map.
  static std::string ToJsonString(const EventParams* parameters);
  static std::string ToJsonString(const EventParams& parameters);
  static std::string ToJsonString(const EventArray& array);

 private:
  static void AppendMap(std::string& out, const EventParams& map);
  static void AppendArray(std::string& out, const EventArray& array);
};

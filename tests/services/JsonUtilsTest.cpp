// Event parameters as diagnostic text.
#include <gtest/gtest.h>

#include "services/JsonUtils.h"

namespace {

// Pins down the exact text ToJsonString writes for event parameters, which resembles JSON but does
// not always parse as such. Map values are quoted even when they are numbers, array items are not,
// and quotes inside text stay unescaped. The table covers maps, and the single tests cover the
// null map, arrays and the integer types EventParams accepts.
struct FormatCase {
  const char* name;
  EventParams params;
  const char* expected;
};

class JsonUtilsMapTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(JsonUtilsMapTest, WritesTheFixedLayout) {
  EXPECT_EQ(JsonUtils::ToJsonString(GetParam().params), GetParam().expected);
}

std::vector<FormatCase> MapCases() {
  return {
      {"Empty", EventParams{}, "{  }"},
      {"IntsAndTextsAreQuoted", EventParams{{"level", 7}, {"tool", "marblePaint"}},
       R"({ "level": "7", "tool": "marblePaint" })"},
      {"InsertionOrderNotSorted", EventParams{{"z", 1}, {"a", 2}, {"m", 3}}, R"({ "z": "1", "a": "2", "m": "3" })"},
      {"MissingValueIsEmptyQuotes", EventParams{{"awardName", EventValue{}}}, R"({ "awardName": "" })"},
      {"NegativeAndLargeInts", EventParams{{"n", -3}, {"big", std::int64_t{9000000000}}},
       R"({ "n": "-3", "big": "9000000000" })"},
      {"NestedMap", EventParams{{"outer", EventParams{{"inner", 1}}}, {"after", "x"}},
       R"({ "outer": { "inner": "1" }, "after": "x" })"},
      {"ArrayInMapIsUnquoted", EventParams{{"list", EventArray{1, "two", 3}}}, R"({ "list": [ 1, two, 3 ] })"},
      {"EmptyNestedContainers", EventParams{{"m", EventParams{}}, {"a", EventArray{}}}, R"({ "m": {  }, "a": [  ] })"},
      {"TextIsNotEscaped", EventParams{{"say", "a \"b\""}}, R"({ "say": "a "b"" })"},
      {"ReplacingAKeyKeepsItsPlace", [] {
         EventParams p{{"a", 1}, {"b", 2}};
         // Setting an existing key changes the value in place. Removing and appending it would
         // print "b" before "a".
         p.Set("a", 5);
         return p;
       }(),
       R"({ "a": "5", "b": "2" })"},
  };
}

INSTANTIATE_TEST_SUITE_P(Table, JsonUtilsMapTest, ::testing::ValuesIn(MapCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonUtils, NoMapIsNull) { EXPECT_EQ(JsonUtils::ToJsonString(static_cast<const EventParams*>(nullptr)), "NULL"); }

TEST(JsonUtils, ArraysNestMapsAndArrays) {
  EventArray array{1, EventParams{{"k", "v"}}, EventArray{2, 3}, "text"};
  // The same text is quoted as a map value but bare as an array item, even when one is nested in
  // the other.
  EXPECT_EQ(JsonUtils::ToJsonString(array), R"([ 1, { "k": "v" }, [ 2, 3 ], text ])");
  EXPECT_EQ(JsonUtils::ToJsonString(EventArray{}), "[  ]");
}

}  // namespace

namespace {

TEST(EventParamsTest, EveryIntegerTypeIsAnInteger) {
  // Unsigned, long and size_t values must each find the integer form without a cast, while true
  // stays a flag and prints as "true", not "1".
  std::size_t count = 4;
  EventParams p{{"i", 1}, {"u", 2u}, {"l", 3L}, {"size", count}, {"f", 0.5f}, {"flag", true}};
  EXPECT_EQ(JsonUtils::ToJsonString(p), R"({ "i": "1", "u": "2", "l": "3", "size": "4", "f": "0.5", "flag": "true" })");
  EXPECT_TRUE(p.Remove("u"));
  // Remove reports whether the key was there, so the second call says no and the size drops just
  // once, from 6 to 5.
  EXPECT_FALSE(p.Remove("u"));
  EXPECT_EQ(p.size(), 5u);
}

}  // namespace

/*
 * Checks that Random replays exactly from a seed and that its draws keep to their ranges with a
 * fair spread. Each test seeds its own generator, so the statistical limits meet the same numbers
 * on each run. The order of draws matters, because every call in a test continues the same stream.
 */
#include "engine/core/Random.h"

#include <climits>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using eng::Random;

namespace {

TEST(Random, SameSeedReplaysTheSameNumbers) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    EXPECT_EQ(a.Value(), b.Value());
    // c makes the same kinds of draws in the same order as a, so only the seed can explain a
    // difference.
    differs |= x != c.Range(0, 1000);
    c.Value();
  }
  EXPECT_TRUE(differs);
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.RangeInclusive(-50, 50), b.RangeInclusive(-50, 50));
  // The mapping from seed to numbers is the engine's own (not the standard library's), so a
  // seed replays the same game with any standard library; these are the first draws of seed 1.
  Random fixed(1);
  // These values, and the two floats after them, depend on the order of the calls on this one
  // generator. A change to how a range uses the stream breaks saved seeds and shows here.
  for (int expected : {28, 62, 30, 46, 84}) EXPECT_EQ(fixed.Range(0, 100), expected);
  EXPECT_FLOAT_EQ(fixed.Value(), 0.911358058f);
  EXPECT_FLOAT_EQ(fixed.Range(-1.0f, 1.0f), -0.0584957004f);
}

struct IntRangeCase {
  const char* what;
  int lo, hi;
  bool inclusive;
  // Both ends are included here, even for rows whose range excludes hi.
  int expectMin, expectMax;  // every value of this range must come up
};

TEST(Random, IntegerRangesHitEveryValueAndNoMore) {
  const IntRangeCase cases[] = {
      {"exclusive", 0, 3, false, 0, 2},
      {"inclusive", 0, 3, true, 0, 3},
      {"negative exclusive", -3, 0, false, -3, -1},
      {"negative inclusive", -2, 2, true, -2, 2},
      {"single exclusive", 5, 6, false, 5, 5},
      {"single inclusive", 5, 5, true, 5, 5},
      {"empty exclusive answers min", 5, 5, false, 5, 5},
      {"reversed exclusive answers min", 5, 2, false, 5, 5},
      {"reversed inclusive answers min", 5, 2, true, 5, 5},
  };
  Random rng(3);
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = c.inclusive ? rng.RangeInclusive(c.lo, c.hi) : rng.Range(c.lo, c.hi);
      ASSERT_GE(v, c.expectMin) << c.what;
      ASSERT_LE(v, c.expectMax) << c.what;
      seen.insert(v);
    }
    // The draws were already held inside the bounds, so counting distinct values is enough to
    // prove that none is missing.
    EXPECT_EQ(static_cast<int>(seen.size()), c.expectMax - c.expectMin + 1) << c.what;
  }
  // The widest ranges neither overflow nor leave their bounds.
  for (int i = 0; i < 1000; ++i) {
    // The distance between these ends does not fit an int, and the inclusive range below has 2^32
    // values, one more than 32 bits can count.
    const int v = rng.Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
    rng.RangeInclusive(INT_MIN, INT_MAX);
  }
}

TEST(Random, IntegerRangeIsEven) {
  Random rng(11);
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 30000; ++i) ++counts[rng.Range(0, 3)];
  // The standard deviation of a count is about 82, so 500 leaves ample room for chance but catches
  // a lopsided mapping.
  for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(Random, FloatsStayInsideBothEnds) {
  Random rng(5);
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float v = rng.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    const float r = rng.Range(-2.0f, 3.0f);
    ASSERT_GE(r, -2.0f);
    ASSERT_LE(r, 3.0f);
    // Reversed ends are allowed for floats and cover the same span, unlike the integer ranges,
    // which answer min.
    const float back = rng.Range(3.0f, -2.0f);
    ASSERT_GE(back, -2.0f);
    ASSERT_LE(back, 3.0f);
  }
  // About 20 of the 20,000 draws should fall below 0.001, and as many above 0.999.
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ChancesPointsAndPicks) {
  Random rng(9);
  int hits = 0;
  for (int i = 0; i < 10000; ++i) {
    EXPECT_FALSE(rng.Chance(0.0f));
    EXPECT_TRUE(rng.Chance(1.0f));
    hits += rng.Chance(0.25f) ? 1 : 0;
    const glm::vec2 c = rng.InsideUnitCircle();
    ASSERT_LE(glm::length(c), 1.0f + 1e-6f);
    ASSERT_LE(glm::length(rng.InsideUnitSphere()), 1.0f + 1e-6f);
    ASSERT_NEAR(glm::length(rng.OnUnitSphere()), 1.0f, 1e-5f);
  }
  // The standard deviation is about 43, so 200 is more than four of them.
  EXPECT_NEAR(hits, 2500, 200);

  const std::vector<std::string> items = {"Peach", "Rose", "Mint"};
  std::set<std::string> picked;
  for (int i = 0; i < 200; ++i) picked.insert(rng.Pick(items));
  EXPECT_EQ(picked.size(), items.size());
}

}  // namespace

/*
 * Pins down how AnimationCurve turns keys into values. A table of curves and times covers hits on
 * a key, Hermite blends between keys, end values held outside them, and degenerate key sets. Two
 * further tests check the join between segments and the order that AddKey keeps. Key literals read
 * time, value, in tangent, out tangent.
 */
#include "engine/core/AnimationCurve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using eng::AnimationCurve;
using eng::Keyframe;

namespace {

struct CurveCase {
  const char* what;
  AnimationCurve curve;
  float t, expected;
};

TEST(AnimationCurve, EvaluatesAtKeysBetweenAndOutside) {
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve linear = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
  // Both ends are flat, so a quarter of the way gives 3 x 0.0625 - 2 x 0.015625 = 0.15625, the
  // number the table expects.
  const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
  // Three keys: a rise with a steep start, then a fall.
  const AnimationCurve hill({{0, 0, 0, 2}, {1, 1, 0, 0}, {3, -1, 0, 0}});
  // The infinite out tangent makes the segment hold 5 until time 1 instead of blending toward 9.
  const AnimationCurve stepped({{0, 5, 0, inf}, {1, 9, 0, 0}});
  const CurveCase cases[] = {
      {"linear at first key", linear, 1.0f, 10.0f},
      {"linear at last key", linear, 3.0f, 20.0f},
      {"linear between", linear, 2.5f, 17.5f},
      {"linear before holds first", linear, -5.0f, 10.0f},
      {"linear after holds last", linear, 99.0f, 20.0f},
      {"ease middle", ease, 1.0f, 0.5f},
      {"ease quarter is slow", ease, 0.5f, 0.15625f},
      {"ease three quarters", ease, 1.5f, 0.84375f},
      {"hill at middle key", hill, 1.0f, 1.0f},
      // Hermite of (0,0,out 2) to (1,1,in 0) at 0.5: 0.125*2 + 0.5*1 = 0.75
      {"hill first segment", hill, 0.5f, 0.75f},
      {"hill second segment middle", hill, 2.0f, 0.0f},
      {"hill at last key", hill, 3.0f, -1.0f},
      {"hill after", hill, 4.0f, -1.0f},
      {"stepped holds until next key", stepped, 0.99f, 5.0f},
      {"stepped at next key", stepped, 1.0f, 9.0f},
      {"constant", AnimationCurve::Constant(0, 5, 2.5f), 3.0f, 2.5f},
      {"single key everywhere", AnimationCurve({{2, 7, 1, 1}}), -1.0f, 7.0f},
      {"single key after", AnimationCurve({{2, 7, 1, 1}}), 9.0f, 7.0f},
      {"no keys", AnimationCurve(), 1.0f, 0.0f},
      {"keys given out of order", AnimationCurve({{2, 4, 2, 2}, {0, 0, 2, 2}}), 1.0f, 2.0f},
      {"keys at one time: before", AnimationCurve::Linear(1, 3, 1, 8), 0.0f, 3.0f},
      {"keys at one time: after", AnimationCurve::Linear(1, 3, 1, 8), 2.0f, 8.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, IsContinuousAcrossKeys) {
  const AnimationCurve curve({{0, 0, 1, 1}, {0.5f, 2, -3, 4}, {1.5f, -1, 0, 0}});
  // Around 0.5 the slopes -3 and 4 shift each sample by about 0.0004 at most, well under the 0.002
  // allowed, so only a real jump fails.
  for (float key : {0.5f, 1.5f}) {
    EXPECT_NEAR(curve.Evaluate(key - 1e-4f), curve.Evaluate(key + 1e-4f), 2e-3f) << key;
  }
  // The slope just after a key follows its out tangent.
  const float slope = (curve.Evaluate(0.5f + 1e-3f) - curve.Evaluate(0.5f)) / 1e-3f;
  // This segment runs as 2 + 4s - 17s^2 near its start, so a step of 0.001 measures about 3.983;
  // the tolerance leaves room for that bend.
  EXPECT_NEAR(slope, 4.0f, 0.05f);
}

TEST(AnimationCurve, AddKeyKeepsOrderAndReplacesSameTime) {
  AnimationCurve curve;
  curve.AddKey({2, 20, 0, 0});
  curve.AddKey({0, 0, 0, 0});
  curve.AddKey({1, 10, 0, 0});
  curve.AddKey({1, 15, 0, 0});
  // Four keys went in, but the second one at time 1 replaces the first. The assert stops the test
  // before keys() is indexed past its end.
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[0].time, 0.0f);
  EXPECT_EQ(curve.keys()[1].value, 15.0f);
  EXPECT_EQ(curve.keys()[2].time, 2.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 15.0f);
}

}  // namespace

/*
 * Checks the math helpers on inputs whose answers can be worked out by hand: scalars, Euler angles
 * and quaternions, look rotations, noise and hex colours. Results are mostly compared through two
 * helpers, one measuring the angle between rotations and one the distance between vectors, so a
 * failure prints the actual gap. Rotation checks build their expected values with QuatFromEuler,
 * so its own axis test is the base the others stand on. Angles are in degrees, with x right, y up
 * and z forward.
 */
#include "engine/core/Mathf.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace m = eng::mathf;

namespace {

::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b, float toleranceDeg = 0.01f) {
  // Compares by angle and not by component, because q and -q are the same rotation with opposite
  // components. This leans on Angle ignoring the sign, which the slerp test checks with -b.
  float angle = m::Angle(a, b);
  if (angle <= toleranceDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
  // The tolerance bounds the length of the difference, not each axis by itself.
  if (glm::length(a - b) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// ---- scalar helpers ---------------------------------------------------------------------

struct ScalarCase {
  const char* what;
  // The call has already run when the table is built, so a failing row is identified by its label
  // alone.
  float got, expected;
};

// The rows gather around the limits of each helper: t outside 0..1, ranges that are reversed or
// empty, and angles that wrap. LerpAngle from 350 to 10 at half way expects 360 and not 0, so its
// result is not folded back into one turn.
TEST(Mathf, ScalarHelpersAtTheirEdges) {
  const ScalarCase cases[] = {
      {"Clamp01 below", m::Clamp01(-0.5f), 0.0f},
      {"Clamp01 above", m::Clamp01(1.5f), 1.0f},
      {"Clamp inside", m::Clamp(3.0f, 1.0f, 5.0f), 3.0f},
      {"Clamp at low end", m::Clamp(1.0f, 1.0f, 5.0f), 1.0f},
      {"Lerp clamps t above", m::Lerp(2.0f, 4.0f, 3.0f), 4.0f},
      {"Lerp clamps t below", m::Lerp(2.0f, 4.0f, -1.0f), 2.0f},
      {"LerpUnclamped extrapolates", m::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
      {"InverseLerp middle", m::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f},
      {"InverseLerp reversed range", m::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f},
      {"InverseLerp below clamps", m::InverseLerp(10.0f, 20.0f, 0.0f), 0.0f},
      {"InverseLerp above clamps", m::InverseLerp(10.0f, 20.0f, 50.0f), 1.0f},
      {"InverseLerp empty range", m::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f},
      {"InverseLerp empty range, other value", m::InverseLerp(3.0f, 3.0f, 7.0f), 0.0f},
      {"MoveTowards stops at target", m::MoveTowards(1.0f, 1.5f, 2.0f), 1.5f},
      {"MoveTowards steps down", m::MoveTowards(5.0f, 0.0f, 2.0f), 3.0f},
      {"SmoothStep middle", m::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
      {"SmoothStep quarter", m::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
      {"SmoothStep clamps", m::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f},
      {"Repeat negative", m::Repeat(-1.0f, 3.0f), 2.0f},
      {"Repeat exact multiple", m::Repeat(6.0f, 3.0f), 0.0f},
      {"PingPong rising", m::PingPong(1.0f, 3.0f), 1.0f},
      {"PingPong falling", m::PingPong(4.0f, 3.0f), 2.0f},
      {"DeltaAngle across 0", m::DeltaAngle(350.0f, 10.0f), 20.0f},
      {"DeltaAngle backwards", m::DeltaAngle(10.0f, 350.0f), -20.0f},
      {"DeltaAngle many turns", m::DeltaAngle(0.0f, 725.0f), 5.0f},
      {"LerpAngle short way", m::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-5f) << c.what;
  EXPECT_TRUE(m::Approximately(0.1f + 0.2f, 0.3f));
  // Floats near one million are 0.0625 apart, so the sum lands one step away and must count as
  // equal. The next line rejects a gap of only 0.001 near 1, so the tolerance has to grow with the
  // size of the values.
  EXPECT_TRUE(m::Approximately(1e6f, 1e6f + 0.05f));
  EXPECT_FALSE(m::Approximately(1.0f, 1.001f));
  // The target is 5 away, so a step of 2.5 ends exactly half way; the 9.0 step on the next line is
  // longer than the distance and must stop at the target.
  EXPECT_TRUE(Near(m::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 2.5f), glm::vec3(1.5f, 2.0f, 0)));
  EXPECT_TRUE(Near(m::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 9.0f), glm::vec3(3, 4, 0)));
  EXPECT_TRUE(Near(m::Lerp(glm::vec3(0), glm::vec3(2, 4, 6), 2.0f), glm::vec3(2, 4, 6)));
}

// ---- rotations --------------------------------------------------------------------------

TEST(Mathf, EulerAnglesApplyZThenXThenY) {
  struct Case {
    glm::vec3 euler, in, out;
  };
  // Rows with two angles tell the orders apart. For {90, 90, 0} on +x, turning about x first
  // changes nothing and y then gives -z; the other order would go to -z first and end at +y.
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},     // turning right about y takes forward to +x
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},    // pitching down about x takes forward to -y
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},     // rolling about z takes right to up
      {{90, 90, 0}, {1, 0, 0}, {0, 0, -1}},   // x first leaves right alone, then y turns it back
      {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},   // y last leaves the pitched-down forward alone
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},    // z before y: right rolls to up, y leaves up
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},    // z then x: right -> up -> forward
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(m::QuatFromEuler(c.euler) * c.in, c.out))
        << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z;
  }
}

TEST(Mathf, EulerRoundTrips) {
  struct Case {
    glm::vec3 euler;
    bool sameAngles;  // false where another triple describes the same rotation
  };
  // The same angles come back only while the pitch stays clear of 90 degrees either way. At 90 the
  // y and z turns share one axis, so only their combination is known, and beyond it another triple
  // is equal: {120, 10, 10} is the same rotation as {60, 190, 190}.
  const Case cases[] = {
      {{0, 0, 0}, true},        {{30, 45, 60}, true},     {{10, 200, 350}, true},
      {{300, 10, 20}, true},    {{-30, -45, -60}, true},  {{89, 10, 20}, true},
      {{271, 359, 1}, true},    {{0, 180, 0}, true},      {{45, 0, 180}, true},
      {{89.99f, 40, 10}, false}, {{90, 30, 0}, false},    {{90, 30, 50}, false},
      {{-90, 30, 50}, false},   {{270, 0, 45}, false},    {{120, 10, 10}, false},
      {{180, 0, 0}, false},     {{725, -400, 1000}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("euler " + std::to_string(c.euler.x) + "," + std::to_string(c.euler.y) + "," +
                 std::to_string(c.euler.z));
    const glm::quat q = m::QuatFromEuler(c.euler);
    const glm::vec3 back = m::EulerFromQuat(q);
    // Each angle must be reported in 0 up to but not including 360, also for negative inputs and
    // inputs of several turns.
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // This holds for every row, including those where the angles differ: the triple read back must
    // rebuild the same rotation.
    EXPECT_TRUE(SameRotation(m::QuatFromEuler(back), q, 0.05f));
    if (c.sameAngles) {
      // DeltaAngle removes whole turns before comparing, so 725 going in and about 5 coming out
      // count as equal.
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(m::DeltaAngle(back[i], c.euler[i]), 0.0f, 0.01f) << "axis " << i;
    }
  }
  // The negated quaternion is the same rotation and reads the same.
  const glm::quat q = m::QuatFromEuler({20, 30, 40});
  // Without this, the angles read from a quaternion could change when a blend flips its sign,
  // although nothing has turned.
  EXPECT_TRUE(Near(m::EulerFromQuat(-q), m::EulerFromQuat(q), 1e-3f));
}

TEST(Mathf, SlerpBlendsTheShortWayAndStaysNormalised) {
  const glm::quat a = m::QuatFromEuler({0, 0, 0});
  const glm::quat b = m::QuatFromEuler({0, 90, 0});
  EXPECT_TRUE(SameRotation(m::Slerp(a, b, 0.0f), a));
  EXPECT_TRUE(SameRotation(m::Slerp(a, b, 1.0f), b));
  EXPECT_TRUE(SameRotation(m::Slerp(a, b, 0.5f), m::QuatFromEuler({0, 45, 0})));
  EXPECT_TRUE(SameRotation(m::Slerp(a, b, 2.0f), b));   // t is clamped
  EXPECT_TRUE(SameRotation(m::Slerp(a, b, -1.0f), a));
  // -b is the same rotation; the blend must not go the long way round.
  EXPECT_TRUE(SameRotation(m::Slerp(a, -b, 0.5f), m::QuatFromEuler({0, 45, 0})));
  // Unnormalised inputs still give a unit rotation.
  const glm::quat s = m::Slerp(a * 3.0f, b * 0.5f, 0.3f);
  EXPECT_NEAR(glm::length(s), 1.0f, 1e-5f);
  // The scales 3 and 0.5 must not weight the blend: 0.3 of 90 degrees is 27.
  EXPECT_TRUE(SameRotation(s, m::QuatFromEuler({0, 27, 0})));
  // Nearly equal rotations blend without dividing by zero.
  const glm::quat c = m::QuatFromEuler({0, 0.001f, 0});
  // A NaN result would fail here too, since the angle comparison in SameRotation is then false.
  EXPECT_TRUE(SameRotation(m::Slerp(a, c, 0.5f), a));

  EXPECT_NEAR(m::Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(m::Angle(a, -b), 90.0f, 1e-3f);
  EXPECT_TRUE(SameRotation(m::RotateTowards(a, b, 30.0f), m::QuatFromEuler({0, 30, 0})));
  // A step of 200 is longer than the 90 degrees between them, so it must end on b and not swing
  // past it.
  EXPECT_TRUE(SameRotation(m::RotateTowards(a, b, 200.0f), b));
}

TEST(Mathf, LookRotationPointsForwardWithUpKept) {
  struct Case {
    glm::vec3 forward, up;
  };
  // Forward vectors of other lengths, such as {1, 2, 3}, are included on purpose. The last two
  // rows have up parallel to forward, where up gives no direction to roll toward.
  const Case cases[] = {
      {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}, {{1, 2, 3}, {0, 1, 0}},
      {{0, -1, 0.01f}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}}, {{0, 3, 0}, {0, 1, 0}},  // up along forward
      {{0, 0, -2}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("forward " + std::to_string(c.forward.x) + "," + std::to_string(c.forward.y) + "," +
                 std::to_string(c.forward.z));
    const glm::quat q = m::LookRotation(c.forward, c.up);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), glm::normalize(c.forward)));
    const glm::vec3 up = q * glm::vec3(0, 1, 0);
    // With parallel vectors the cross product is zero and normalising it would give NaN, so those
    // rows only check the forward direction and the unit length. The nearly vertical row still
    // qualifies, with a cross length of 0.01.
    if (glm::length(glm::cross(c.up, c.forward)) > 1e-3f) {
      // The new up lies in the plane of the wanted up and forward, on the wanted side.
      EXPECT_NEAR(glm::dot(up, glm::normalize(glm::cross(c.up, c.forward))), 0.0f, 1e-4f);
      EXPECT_GT(glm::dot(up, c.up), 0.0f);
    }
  }
  EXPECT_TRUE(SameRotation(m::LookRotation({0, 0, 1}), glm::quat(1, 0, 0, 0)));
  // A zero forward has no direction, and the expected answer is the identity rather than NaN. The
  // glm constructor takes w first.
  EXPECT_TRUE(SameRotation(m::LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0)));
  EXPECT_TRUE(SameRotation(m::LookRotation({1, 0, 0}), m::QuatFromEuler({0, 90, 0})));
}

// ---- noise ------------------------------------------------------------------------------

TEST(Mathf, PerlinNoiseIsSmoothRepeatableAndInRange) {
  // The extremes start at the opposite ends of the range so that the samples pull them apart.
  float lo = 1.0f, hi = 0.0f, maxStep = 0.0f;
  double sum = 0.0, sumSq = 0.0;
  int count = 0;
  // The uneven steps land at varying places inside the unit cells, on both sides of zero, for
  // about 71,000 samples.
  for (float y = -20.0f; y < 20.0f; y += 0.173f) {
    for (float x = -20.0f; x < 20.0f; x += 0.131f) {
      const float n = m::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      lo = std::min(lo, n);
      hi = std::max(hi, n);
      sum += n;
      sumSq += n * n;
      ++count;
      // A nudge of 0.001 along either axis may move the result by less than 0.01, so the check
      // allows slopes up to about 10 but no sudden step.
      maxStep = std::max(maxStep, std::fabs(m::PerlinNoise(x + 1e-3f, y) - n));
      maxStep = std::max(maxStep, std::fabs(m::PerlinNoise(x, y + 1e-3f) - n));
      ASSERT_EQ(m::PerlinNoise(x, y), n);
    }
  }
  // The variance is the mean of the squares minus the square of the mean, which needs only running
  // sums.
  const double mean = sum / count, sd = std::sqrt(sumSq / count - mean * mean);
  EXPECT_NEAR(mean, 0.5, 0.05);
  EXPECT_GT(sd, 0.05);  // not flat
  EXPECT_LT(lo, 0.25f);
  EXPECT_GT(hi, 0.75f);
  EXPECT_LT(maxStep, 0.01f);  // no jumps, also across cell borders
  // Whole-number coordinates are lattice points of the noise.
  EXPECT_FLOAT_EQ(m::PerlinNoise(3.0f, -7.0f), 0.5f);
  // Far from the origin the noise still varies (no precision collapse at these scales).
  EXPECT_NE(m::PerlinNoise(1000.3f, 2000.7f), m::PerlinNoise(1000.6f, 2000.2f));
}

// ---- colours ----------------------------------------------------------------------------

TEST(Mathf, ColoursFromHexText) {
  struct Good {
    const char* text;
    eng::Color expected;
  };
  const Good good[] = {
      {"#FF0000", {1, 0, 0, 1}},
      {"00ff7f", {0, 1, 127.0f / 255.0f, 1}},
      {"#11223344", {17 / 255.0f, 34 / 255.0f, 51 / 255.0f, 68 / 255.0f}},
      {"#aBcDeF", {171 / 255.0f, 205 / 255.0f, 239 / 255.0f, 1}},
      {"#00000000", {0, 0, 0, 0}},
  };
  for (const auto& c : good) {
    auto color = m::ColorFromHex(c.text);
    // The assert guards the dereference below, since a refused text gives an empty result.
    ASSERT_TRUE(color) << c.text;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ((*color)[i], c.expected[i]) << c.text << " channel " << i;
  }
  // The rows cover wrong digit counts as well as right counts with a bad character. Without a
  // leading #, 0x00FF00 has eight characters, so length alone would let it through and the x has
  // to be refused.
  const char* bad[] = {"", "#", "#FFF", "#FFFFF", "#FF00001", "#GG0000", "#FF 000", "##FF0000", " #FF0000",
                       "#FF0000\n", "#-F0000", "0x00FF00", "#FF0000FF00"};
  for (const char* text : bad) EXPECT_FALSE(m::ColorFromHex(text)) << "'" << text << "'";
  // The explicit length 7 keeps the text from ending at the NUL. The literal is split because an
  // octal escape would otherwise swallow the zeros that follow it.
  EXPECT_FALSE(m::ColorFromHex(std::string_view("#FF" "\0" "000", 7)));  // a NUL inside the digits
  EXPECT_EQ(m::Rgb(255, 0, 51), eng::Color(1, 0, 0.2f, 1));
}

}  // namespace

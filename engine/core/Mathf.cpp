/*
 * Stateless math helpers: scalar and vector blending, angle wrapping, rotations, 2D noise and hex
 * colours. The small ones carry the larger: Repeat folds the input of PingPong and DeltaAngle,
 * DeltaAngle steers LerpAngle, and RotateTowards turns the result of Angle into a blend factor for
 * Slerp. Degenerate input such as equal ends, zero lengths or parallel vectors is mostly caught
 * before a division, so it gives a defined result instead of NaN.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace eng::mathf {

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// The ends may be reversed: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
  // Landing exactly on the target when it is within reach prevents overshooting and jitter around
  // it.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = t * t * (3.0f - 2.0f * t);
  return from + (to - from) * t;
}

// floor rounds down, so negative input wraps upward: -30 with length 360 gives -30 + 360 = 330.
// The clamp absorbs rounding error, and a tiny negative input can return length itself.
float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a sawtooth of twice the length into a triangle wave: 5 with length 3 stays 5 in 0..6, then
// gives 3 - |5 - 3| = 1.
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// Signed shortest turn from a to b: 350 to 10 gives 20, and 10 to 350 gives 340 - 360 = -20. An
// exact half turn comes out as +180.
float DeltaAngle(float a, float b) {
  float d = Repeat(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

bool Approximately(float a, float b) {
  float scale = std::max(std::fabs(a), std::fabs(b));
  // The tolerance grows with the larger magnitude; the fixed floor takes over near zero, where a
  // relative one would shrink to nothing.
  return std::fabs(b - a) < std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::epsilon());
}

glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * Clamp01(t); }

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
  glm::vec3 d = target - current;
  float len = glm::length(d);
  // The zero test matters when maxDistance is negative: coincident points then fail the first test
  // and would divide by zero.
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}

// ---- rotations ---------------------------------------------------------------------------

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  const glm::dvec3 r = glm::dvec3(degrees) * static_cast<double>(kDeg2Rad);
  const glm::dquat qx = glm::angleAxis(r.x, glm::dvec3(1, 0, 0));
  const glm::dquat qy = glm::angleAxis(r.y, glm::dvec3(0, 1, 0));
  const glm::dquat qz = glm::angleAxis(r.z, glm::dvec3(0, 0, 1));
  // Quaternion products apply right to left, so this order turns about z first, then x, then y.
  // EulerFromQuat relies on the same order.
  return glm::quat(glm::normalize(qy * qx * qz));
}

namespace {
float Wrap360(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0.0) d += 360.0;
  auto f = static_cast<float>(d);
  // A double just below 360 can round up to 360 as a float; folding it to 0 keeps the range half
  // open.
  return f >= 360.0f ? 0.0f : f;
}
}  // namespace

glm::vec3 EulerFromQuat(const glm::quat& q) {
  // R = Ry * Rx * Rz. With R[row][col]: R[1][2] = -sin x, R[0][2] / R[2][2] = tan y,
  // R[1][0] / R[1][1] = tan z. glm matrices are indexed [column][row].
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
  auto R = [&](int row, int col) { return m[col][row]; };
  // Rounding can push the element slightly past 1, where asin would return NaN.
  const double sinX = std::clamp(-R(1, 2), -1.0, 1.0);
  double x = std::asin(sinX), y, z;
  if (std::fabs(sinX) < 0.999999) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {
    // Looking straight up or down: y and z turn about the same axis; give it all to y.
    z = 0.0;
    y = std::atan2(-R(2, 0), R(0, 0));
  }
  const double toDeg = 180.0 / 3.14159265358979323846;
  return {Wrap360(x * toDeg), Wrap360(y * toDeg), Wrap360(z * toDeg)};
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  t = Clamp01(t);
  glm::quat from = glm::normalize(a), to = glm::normalize(b);
  float cosTheta = glm::dot(from, to);
  // q and -q are the same rotation, so a negative dot product means the blend would take the
  // longer arc.
  if (cosTheta < 0.0f) {  // the short way round
    to = -to;
    cosTheta = -cosTheta;
  }
  // For nearly equal rotations sin(theta) approaches zero, so a normalised linear blend replaces
  // the division by it.
  if (cosTheta > 0.9995f) return glm::normalize(from + (to - from) * t);
  float theta = std::acos(std::min(cosTheta, 1.0f));
  float s = std::sin(theta);
  return glm::normalize(from * (std::sin((1.0f - t) * theta) / s) + to * (std::sin(t * theta) / s));
}

float Angle(const glm::quat& a, const glm::quat& b) {
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  if (d >= 1.0f - 1e-7f) return 0.0f;
  // The dot product is the cosine of half the angle: a quarter turn gives 0.7071, acos gives 45
  // degrees, doubled to 90.
  return 2.0f * std::acos(d) * kRad2Deg;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Returning on a zero angle also protects the division below. With 90 degrees to go and a limit
  // of 30, Slerp gets t = 1/3.
  if (angle == 0.0f || maxDegrees >= angle) return glm::normalize(to);
  if (maxDegrees <= 0.0f) return glm::normalize(from);
  return Slerp(from, to, maxDegrees / angle);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float len = glm::length(forward);
  // Written as a negated comparison so that a NaN length also yields the identity.
  if (!(len > 1e-6f)) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = forward / len;
  glm::vec3 right = glm::cross(up, f);
  if (glm::length(right) < 1e-6f) {
    // `up` runs along `forward`: any roll will do, take the shortest turn from +z.
    if (f.z < -0.9999f) return glm::quat(0, 0, 1, 0);  // half a turn about y
    // Normalising (1 + cosine, cross product) halves the angle: f = +x gives (1, 0, 1, 0), a
    // quarter turn about y. At f = -z all four terms vanish, hence the separate case above.
    return glm::normalize(glm::quat(1.0f + f.z, glm::cross(glm::vec3(0, 0, 1), f)));
  }
  right = glm::normalize(right);
  // Already of unit length, since f and right are perpendicular unit vectors; `up` itself need not
  // be perpendicular to `forward`.
  const glm::vec3 u = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

// ---- noise -------------------------------------------------------------------------------

namespace {

// Ken Perlin's reference permutation, repeated so that lookups need no wrap.
constexpr std::array<unsigned char, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps the sums passed by PerlinNoise, which reach 255 + 255 + 1 = 511.
int Perm(int i) { return kPermutation[static_cast<std::size_t>(i & 255)]; }

// Maps 0..1 onto itself with zero slope and curvature at both ends, so neighbouring noise cells
// join without creases.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot product of the offset with one of eight gradients (the four axes and four diagonals).
float Grad(int hash, float x, float y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

}  // namespace

// Every offset is zero at whole-number coordinates, so the result there is exactly 0.5; sample at
// fractional steps to see variation.
float PerlinNoise(float x, float y) {
  const float fx = std::floor(x), fy = std::floor(y);
  // Large coordinates wrap with the 256-cell period of the table.
  const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
  const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
  const float dx = x - fx, dy = y - fy;
  const float u = Fade(dx), v = Fade(dy);
  // Each corner's hash depends only on its wrapped cell coordinates, so cells sharing a corner
  // agree on its gradient.
  const int aa = Perm(Perm(xi) + yi), ab = Perm(Perm(xi) + yi + 1);
  const int ba = Perm(Perm(xi + 1) + yi), bb = Perm(Perm(xi + 1) + yi + 1);
  const float n0 = LerpUnclamped(Grad(aa, dx, dy), Grad(ba, dx - 1.0f, dy), u);
  const float n1 = LerpUnclamped(Grad(ab, dx, dy - 1.0f), Grad(bb, dx - 1.0f, dy - 1.0f), u);
  // The raw value lies in -1..1 (diagonal gradients reach the ends only at cell centres).
  return Clamp01(0.5f + 0.5f * LerpUnclamped(n0, n1, v));
}

// ---- colours -----------------------------------------------------------------------------

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> ColorFromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha stays 255, fully opaque, when only six digits are given.
  std::array<int, 4> channels = {0, 0, 0, 255};
  // The length check above guarantees complete pairs. "#FF8000" fills 255, 128, 0 and leaves alpha
  // alone.
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = hi * 16 + lo;
  }
  return Rgb(channels[0], channels[1], channels[2], channels[3]);
}

// Channels are not clamped: values outside 0..255 give components outside 0..1.
Color Rgb(int r, int g, int b, int a) {
  return Color(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)) /
         255.0f;
}

}  // namespace eng::mathf

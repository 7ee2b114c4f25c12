#pragma once
// Small math helpers the game uses everywhere.
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Color = glm::vec4;  // r, g, b, a in 0..1

namespace mathf {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);          // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);   // clamped to 0..1; 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float a, float b);
float LerpAngle(float a, float b, float t);
bool Approximately(float a, float b);

glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);

// Euler angles in degrees, applied z, then x, then y (the engine's convention).
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);  // each angle in 0..360
// Normalised spherical blend of two rotations, t clamped to 0..1.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
float Angle(const glm::quat& a, const glm::quat& b);  // degrees
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

// 2D gradient noise in 0..1 (smooth, repeatable).
float PerlinNoise(float x, float y);

// "#RRGGBB" or "#RRGGBBAA" (the '#' optional); nothing for a malformed text.
std::optional<Color> ColorFromHex(std::string_view text);
Color Rgb(int r, int g, int b, int a = 255);

}  // namespace mathf
}  // namespace eng

/*
 * Finds when a moving sphere first touches a triangle by treating the sphere as a point and
 * growing the triangle by the radius. SweepSphereTriangle tries the face first, then the edges as
 * cylinders and the corners as spheres, and keeps the earliest contact. Because the direction has
 * unit length, times are also distances travelled. Triangles with almost no area count as a miss.
 */
#include "engine/physics/detail/SphereSweep.h"

#include <cmath>
#include <limits>

namespace eng::detail {

namespace {
constexpr float kEpsilon = 1e-12f;

// First time the moving point p + d t comes within r of segment ab (its round ends excluded).
bool PointMeetsCylinder(const glm::vec3& p, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b, float r,
                        float& t) {
  const glm::vec3 ab = b - a;
  const float abab = glm::dot(ab, ab);
  if (abab < kEpsilon) return false;
  const glm::vec3 ao = p - a;
  const float m = glm::dot(ab, d) / abab, n = glm::dot(ab, ao) / abab;
  const glm::vec3 P = ao - ab * n, Q = d - ab * m;  // the parts across the edge
  // With the parts along the edge removed, |P + Q t| = r is a circle problem in the plane across
  // the edge: a quadratic with coefficients qq, 2 pq and pp.
  const float qq = glm::dot(Q, Q);
  if (qq < kEpsilon) return false;  // moving along the edge: the corners decide
  const float pq = glm::dot(P, Q), pp = glm::dot(P, P) - r * r;
  const float disc = pq * pq - qq * pp;
  if (disc < 0.0f) return false;
  t = (-pq - std::sqrt(disc)) / qq;
  if (t < 0.0f) return false;
  // Where along the edge the contact lies, 0 at a and 1 at b; beyond either end the corner spheres
  // decide.
  const float s = n + m * t;
  return s >= 0.0f && s <= 1.0f;
}

bool PointMeetsSphere(const glm::vec3& p, const glm::vec3& d, const glm::vec3& centre, float r, float& t) {
  const glm::vec3 m = p - centre;
  const float b = glm::dot(m, d), c = glm::dot(m, m) - r * r;
  if (c > 0.0f && b > 0.0f) return false;
  const float disc = b * b - c;
  if (disc < 0.0f) return false;
  // d is a unit vector, so the quadratic's leading coefficient is 1. Starting 5 away with r = 1
  // and heading straight in, b = -5, c = 24, disc = 1 and t = 4.
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  if (len2 < kEpsilon) return a;
  return a + ab * glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// n must follow the winding of a, b, c, which is why the sweep passes the unflipped `face` rather
// than its own n.
bool Inside(const glm::vec3& q, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& n) {
  return glm::dot(glm::cross(b - a, q - a), n) >= 0.0f && glm::dot(glm::cross(c - b, q - b), n) >= 0.0f &&
         glm::dot(glm::cross(a - c, q - c), n) >= 0.0f;
}
}  // namespace

// Sorts p into a corner, edge or face region by dot products and returns at the first that fits;
// only the face region reaches the barycentric weights at the end.
glm::vec3 ClosestPointOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  const glm::vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  const glm::vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float denom = va + vb + vc;
  if (std::abs(denom) < kEpsilon) return a;
  return a + ab * (vb / denom) + ac * (vc / denom);
}

SweepResult SweepSphereTriangle(const glm::vec3& from, const glm::vec3& dir, float length, float r,
                                const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, SweepContact& out) {
  const glm::vec3 face = glm::cross(b - a, c - a);
  const float area2 = glm::length(face);
  if (area2 < kEpsilon) return SweepResult::Miss;
  glm::vec3 n = face / area2;
  float dist = glm::dot(from - a, n);
  if (dist < 0.0f) {  // work from the side the sphere starts on
    n = -n;
    dist = -dist;
  }
  const float towards = -glm::dot(dir, n);
  if (dist >= r) {
    if (towards <= 0.0f) return SweepResult::Miss;  // clear of the plane and not approaching it
    const float t = (dist - r) / towards;
    // No contact can come before the sphere reaches the plane, so a plane out of reach rules out
    // edges and corners too.
    if (t > length) return SweepResult::Miss;
    const glm::vec3 q = from + dir * t - n * r;
    if (Inside(q, a, b, c, face)) {
      out = {t, q, n};
      return SweepResult::Hit;
    }
  } else if (glm::distance(ClosestPointOnTriangle(from, a, b, c), from) < r) {
    // Cutting the plane is not enough to be inside: the sphere may start beside the triangle and
    // still meet an edge or corner later.
    return SweepResult::StartsInside;
  }
  // Not through the face: the first edge or corner it meets.
  float best = std::numeric_limits<float>::infinity();
  glm::vec3 point(0.0f);
  const glm::vec3 corners[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    const glm::vec3& e0 = corners[i];
    const glm::vec3& e1 = corners[(i + 1) % 3];
    float t;
    if (PointMeetsCylinder(from, dir, e0, e1, r, t) && t < best) {
      best = t;
      point = ClosestOnSegment(from + dir * t, e0, e1);
    }
    if (PointMeetsSphere(from, dir, e0, r, t) && t < best) {
      best = t;
      point = e0;
    }
  }
  // With no contact found, best is still infinity and fails against a finite length.
  if (!(best <= length)) return SweepResult::Miss;
  const glm::vec3 centre = from + dir * best;
  const glm::vec3 away = centre - point;
  const float len = glm::length(away);
  out = {best, point, len > 0.0f ? away / len : n};
  return SweepResult::Hit;
}

}  // namespace eng::detail

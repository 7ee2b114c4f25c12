// The view's planes leave out only boxes wholly outside: boxes inside, crossing an edge or
// enclosing the camera stay, for perspective and orthographic lenses, and boxes moved by a
// rotating, scaling transform are bounded around all of their corners.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"

namespace {

struct BoxCase {
  const char* name;
  glm::vec3 center, extents;
  bool inside;
};

void ExpectCases(const glm::mat4& viewProj, std::initializer_list<BoxCase> cases) {
  const eng::Frustum f = eng::Frustum::FromViewProjection(viewProj);
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Intersects({c.center, c.extents}), c.inside);
  }
}

TEST(FrustumTest, APerspectiveViewKeepsWhatItCanSee) {
  // Looking down -z from the origin, 90 degrees up and down, near 1, far 100.
  const glm::mat4 proj = glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
  ExpectCases(proj, {{"straight ahead", {0, 0, -10}, {1, 1, 1}, true},
                     {"crossing the left edge", {-10.5f, 0, -10}, {1, 1, 1}, true},
                     {"just past the left edge", {-12.5f, 0, -10}, {1, 1, 1}, false},
                     {"above the view", {0, 30, -10}, {1, 1, 1}, false},
                     {"behind the camera", {0, 0, 10}, {1, 1, 1}, false},
                     {"before the near plane", {0, 0, -0.2f}, {0.1f, 0.1f, 0.1f}, false},
                     {"past the far plane", {0, 0, -150}, {1, 1, 1}, false},
                     {"reaching over the far plane", {0, 0, -101}, {2, 2, 2}, true},
                     {"around the camera", {0, 0, 0}, {50, 50, 50}, true}});
}

TEST(FrustumTest, AnOrthographicViewKeepsItsBox) {
  const glm::mat4 proj = glm::ortho(-5.0f, 5.0f, -5.0f, 5.0f, 0.0f, 20.0f);
  ExpectCases(proj, {{"inside", {4, -4, -10}, {0.5f, 0.5f, 0.5f}, true},
                     {"beside", {6, 0, -10}, {0.5f, 0.5f, 0.5f}, false},
                     {"touching the side", {5.4f, 0, -10}, {0.5f, 0.5f, 0.5f}, true},
                     {"beyond its depth", {0, 0, -25}, {1, 1, 1}, false}});
}

TEST(FrustumTest, TransformedBoundsHoldEveryCorner) {
  const eng::Bounds local{{1, 0, 0}, {1, 2, 3}};
  const glm::mat4 model = glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), {10, 0, 0}), glm::radians(30.0f), {0, 1, 0}),
                                     {2, 1, 0.5f});
  const eng::Bounds world = eng::TransformBounds(local, model);
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner = local.center + local.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    const glm::vec3 moved(model * glm::vec4(corner, 1.0f));
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(moved - world.center), world.extents + 1e-4f))) << i;
  }
  EXPECT_NEAR(world.center.y, 0.0f, 1e-5f);
}

}  // namespace

#pragma once
// The extra shapes the salon is made of, built by code: turned (lathe) shapes for bottles, pots,
// lamps and bowls, soft rounded boxes for cushions and furniture, tubes along a path for neon and
// frames, and flat panels whose uvs are in metres so one tiling material fits walls of any size.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

class SalonStageMeshes {
 public:
  // A surface of revolution around +y. `profile` holds (radius, height) points from bottom to
  // top; a point given twice makes a sharp edge there. Ends with a radius above 0 are closed
  // by flat caps.
  static std::shared_ptr<eng::Mesh> Lathe(const std::vector<glm::vec2>& profile, int segments = 32);
  // A box of `size` whose edges and corners are rounded with `radius` (clamped to half the
  // smallest side), centred on the origin.
  static std::shared_ptr<eng::Mesh> RoundedBox(const glm::vec3& size, float radius, int cornerSegments = 4);
  // A round tube of `radius` through `points`; closed joins the last point to the first.
  static std::shared_ptr<eng::Mesh> Tube(const std::vector<glm::vec3>& points, float radius, bool closed,
                                         int sides = 12);
  // A ring around +y: `ringRadius` to the middle of the tube.
  static std::shared_ptr<eng::Mesh> Torus(float ringRadius, float tubeRadius, int segments = 40, int sides = 12);
  // A flat width × height panel in the xy plane facing -z (like MeshBuilder::Quad) with uvs of
  // one unit per metre, so a material's texture scale is its repeats per metre.
  static std::shared_ptr<eng::Mesh> MetricPanel(float width, float height);
  // A capsule along y of total `height`.
  static std::shared_ptr<eng::Mesh> Capsule(float radius, float height, int segments = 24);
  // The outline of a heart in the xy plane, `size` across, as points for Tube.
  static std::vector<glm::vec3> HeartOutline(float size, int points = 48);
};

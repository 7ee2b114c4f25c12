#pragma once
// The soft shapes customers and their hands are made of, built by code: limbs that taper, tubes
// of varying thickness along a path (ponytails, smiles, finger segments), closed blobs shaped by
// a radius per direction (hair) and lofts of rounded cross-sections (palms, feet).
// Every mesh has smooth normals, white vertex colours, uvs, tangents and bounds, one submesh.
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

class CustomerMeshes {
 public:
  // A limb hanging from a joint at the origin down to y = -length: radius `top` at the joint and
  // `bottom` at the far end, both ends rounded (the rounds reach past the ends, so a bent joint
  // shows no gap).
  static std::shared_ptr<eng::Mesh> Limb(float length, float top, float bottom, int segments = 20);
  // A tube through `points` with radius `radii[i]` at point i (missing radii repeat the last),
  // ends closed by round caps.
  static std::shared_ptr<eng::Mesh> TaperedTube(const std::vector<glm::vec3>& points, const std::vector<float>& radii,
                                                int sides = 14);
  // A closed surface round the origin whose point in the unit direction d lies at radius(d).
  static std::shared_ptr<eng::Mesh> Blob(const std::function<float(const glm::vec3&)>& radius, int segments = 48,
                                         int rings = 32);

  // One cross-section of a loft: at `z`, centred on (x, y) = `centre`, `halfWidth` to each side,
  // `up` above and `down` below the centre; `roundness` 2 is an ellipse, larger values square it
  // off towards a rounded rectangle.
  struct Section {
    float z = 0.0f;
    glm::vec2 centre{0.0f};
    float halfWidth = 0.01f;
    float up = 0.01f;
    float down = 0.01f;
    float roundness = 2.0f;
    // For the first and last section: how far the end domes out beyond it (negative: about
    // half the section's smaller size).
    float dome = -1.0f;
  };
  // A closed shape through `sections` (in order of z), its two ends domed.
  static std::shared_ptr<eng::Mesh> Loft(const std::vector<Section>& sections, int sides = 32);

  // Points along an arc over a sphere of `radius` (centred on the origin, front towards +z):
  // from yaw `fromYaw` to `toYaw` (degrees, + towards +x), at pitch `pitch` (degrees up) plus
  // `sag` × (1 - t²) for t running -1..1 along it (a negative sag dips the middle: a smile).
  static std::vector<glm::vec3> SphereArc(float radius, float fromYaw, float toYaw, float pitch, float sag,
                                          int points = 12);
  // The unit direction at yaw / pitch (degrees) as SphereArc measures them.
  static glm::vec3 Direction(float yawDegrees, float pitchDegrees);
};

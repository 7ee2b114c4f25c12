#pragma once
// The nail plates of the seven nail shapes, built by code: one curved plate with thickness per
// shape, the same mesh small on the customer's hand and big as the single nail being worked on.
//
// A plate lies like the simple nail plate (NailPlateBuilder): x across the width (centred on 0),
// y from the cuticle (y = 0) to the tip (y = length), the top arching towards -z and the
// thickness below it towards +z. Uvs are planar over the outline's box: u = 0..1 across
// (left to right), v = 0..1 from cuticle to tip, so stencils and painted patterns keep their
// proportions; the underside and the rim repeat the uv of the top point above them, so a colour
// wraps cleanly round the free edge. One submesh: the base material draws it and a colour layer
// (an extra material slot) draws it again.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "progress/GameEnums.h"

// Where the plate lies across one row of the outline: at v (0 cuticle .. 1 tip) it runs from
// `left` to `right`, as fractions of the half width (-1 .. 1).
struct NailOutlineSpan {
  float left = -1.0f;
  float right = 1.0f;
};

class NailShapes {
 public:
  static constexpr int kShapeCount = 7;
  // The curvature the game's nails use: a soft C-curve.
  static constexpr float kDefaultCurvature = 0.35f;

  // Every shape in the enumeration's order.
  static const NailShape (&All())[kShapeCount];
  // The outline row at v (clamped to 0..1).
  static NailOutlineSpan Span(NailShape shape, float v);
  // The closed outline in the plate's xy plane, for guides drawn round the nail: from the
  // cuticle's left corner up the left side, over the tip, down the right side and back along the
  // cuticle (the last point is not repeated).
  static std::vector<glm::vec2> Outline(NailShape shape, float length, float width, int rowsAlong = 48);
  // The nail model's object name: the shape's name without underscores ("MountainPeak").
  static const char* ModelName(NailShape shape);
};

// A nail plate `length` long and `width` across; `curvature` (0 flat .. 1 half a tube) is how
// far the plate arches across. Sizes at or below zero fall back to a standard nail (logged),
// curvature is clamped to 0..1.
std::shared_ptr<eng::Mesh> MakeNailMesh(NailShape shape, float length, float width,
                                        float curvature = NailShapes::kDefaultCurvature);

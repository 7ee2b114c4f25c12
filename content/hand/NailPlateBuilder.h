#pragma once
// The simple rounded nail plate built from a few shape numbers: the stand-in nail of props, the
// demo scene and benchmarks. (The game's seven nail shapes are NailShapes.) Normals, uvs, white
// vertex colours, tangents and bounds, one submesh, clockwise front faces.
#include <memory>

#include "engine/render/Mesh.h"

struct NailShapeParams {
  float width = 1.0f;        // across the plate (x)
  float length = 1.4f;       // from cuticle (y = 0) to tip (y = length)
  float thickness = 0.08f;
  float arch = 0.18f;        // how far the middle bulges towards -z above the sides
  float tipRoundness = 1.0f; // 0: square tip, 1: round (half circle)
  float baseRoundness = 0.25f;
  int segmentsAcross = 24;
  int segmentsAlong = 32;
};

class NailPlateBuilder {
 public:
  // A curved nail plate lying in the xy plane with its top facing -z; uvs are planar over the
  // outline's box (u across the width, v from cuticle to tip). The rim and underside share the
  // submesh.
  static std::shared_ptr<eng::Mesh> Build(const NailShapeParams& params = {});
};

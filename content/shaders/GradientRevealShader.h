#pragma once
// A colour gradient along the nail that a reveal value uncovers from cuticle to tip.
#include "engine/render/ShaderLibrary.h"

class GradientRevealShader {
 public:
  static eng::ShaderInfo Info();
};

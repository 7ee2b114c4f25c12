#pragma once
// The marble pouring surface: concentric colour rings read from the material's colour array.
#include "engine/render/ShaderLibrary.h"

class RingSurfaceShader {
 public:
  static eng::ShaderInfo Info();
};

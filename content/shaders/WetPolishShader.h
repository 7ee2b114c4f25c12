#pragma once
// The free-painting nail: the bare nail colour under the painted polish (a premultiplied paint
// texture), with a wet clear coat where polish lies: a sharper highlight and a soft sheen at the
// rim that the bare nail does not have.
#include "engine/render/ShaderLibrary.h"

class WetPolishShader {
 public:
  static eng::ShaderInfo Info();
};

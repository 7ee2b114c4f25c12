#pragma once
// The colour layer laid over a nail: hidden by _Amount through a soft noise dissolve, so the
// colour seems brushed in rather than faded, and masked by the stencil's alpha.
#include "engine/render/ShaderLibrary.h"

class NailColorLayerShader {
 public:
  static eng::ShaderInfo Info();
};

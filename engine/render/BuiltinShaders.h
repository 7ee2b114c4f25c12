#pragma once
// The engine's own generic shaders (lit "Standard", the unlit ones, the outline pulse), which
// the shader library holds from the start.
#include <vector>

#include "engine/render/ShaderLibrary.h"

namespace eng {

class BuiltinShaders {
 public:
  static std::vector<ShaderInfo> All();  // "Standard" first: it is the library's default
};

}  // namespace eng

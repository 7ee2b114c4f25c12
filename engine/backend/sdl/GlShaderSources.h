#pragma once
// The GLSL the renderer itself owns: the version line, the mesh vertex stage, what goes in front
// of every material's fragment body (its inputs and, for lit shaders, the lighting functions)
// and the particle and UI programs. Materials' own shader bodies come from the ShaderLibrary.
// Everything is written for both desktop GL 3.3 core and GLSL ES 3.0.
#include <string>

namespace eng {

class GlShaderSources {
 public:
  // "#version 330 core" or "#version 300 es" with precision statements.
  static std::string VersionHeader(bool gles);
  static std::string MeshVertex();
  static std::string FragmentPrelude(bool lit);
  static std::string ParticleVertex();
  static std::string ParticleFragment();
  static std::string UiVertex();
  static std::string UiFragment();
};

}  // namespace eng

#pragma once
// GLSL of the renderer's programs. The bodies are written for both desktop GL 3.3 core and
// GLSL ES 3.0; the version line is put in front at run time.
#include <string>

namespace eng {

enum class GlShaderKind { Lit, NailLayer, Unlit, Outline, Rings, Reveal, Particle, Ui, Count };

class GlShaderSources {
 public:
  // "#version 330 core" or "#version 300 es" with precision statements.
  static std::string VersionHeader(bool gles);
  static std::string Vertex(GlShaderKind kind);
  static std::string Fragment(GlShaderKind kind);
  static const char* Name(GlShaderKind kind);
};

}  // namespace eng

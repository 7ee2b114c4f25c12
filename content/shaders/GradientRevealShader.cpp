#include "content/shaders/GradientRevealShader.h"

#include "content/shaders/GameShaders.h"

namespace {
const char* kFragment = R"(
uniform vec4 _Color;
uniform sampler2D _Gradient;
uniform vec4 _Gradient_ST;
uniform float _Reveal;
uniform float _Glossiness;
void main() {
  float v = vUv.y;
  vec4 gradient = texture(_Gradient, vec2(v * _Gradient_ST.x + _Gradient_ST.z, 0.5));
  const float edge = 0.05;
  float threshold = clamp(_Reveal, 0.0, 1.0) * (1.0 + edge);
  float shown = 1.0 - smoothstep(threshold - edge, threshold, v);
  vec3 albedo = mix(_Color.rgb, gradient.rgb, shown);
  fragColor = vec4(Shade(albedo, SurfaceNormal(), 0.0, _Glossiness), 1.0);
}
)";
}  // namespace

eng::ShaderInfo GradientRevealShader::Info() {
  using K = eng::ShaderPropertyDefault::Kind;
  eng::ShaderInfo s;
  s.name = std::string(game_shaders::kGradientReveal);
  s.properties = {{K::Color, "_Color", 0.0f, eng::Color(1)}, {K::Texture, "_Gradient"},
                  {K::Float, "_Reveal", 0.0f},               {K::Float, "_Glossiness", 0.7f}};
  s.samplers = {{"_Gradient"}};
  s.fragmentSource = kFragment;
  return s;
}

#include "content/shaders/GradientRevealShader.h"

#include "content/shaders/GameShaders.h"

namespace {
const char* kFragment = R"(
uniform vec4 _Color;
uniform sampler2D _Gradient;
uniform vec4 _Gradient_ST;
uniform float _Reveal;
uniform float _Glossiness;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float uHasStripes;
uniform sampler2D _BaseTex;
uniform vec4 _BaseTex_ST;
void main() {
  float v = vUv.y;
  vec4 gradient = texture(_Gradient, vec2(v * _Gradient_ST.x + _Gradient_ST.z, 0.5));
  // What lies under the part not yet revealed: the painted stripes over the nail colour.
  vec4 stripes = uHasStripes > 0.5 ? texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) : vec4(0.0);
  vec3 base = _Color.rgb * texture(_BaseTex, vUv * _BaseTex_ST.xy + _BaseTex_ST.zw).rgb;
  vec3 under = stripes.rgb + base * (1.0 - clamp(stripes.a, 0.0, 1.0));
  // The tool is drawn back from the tip to the cuticle: the gradient shows from the tip down.
  const float edge = 0.05;
  float threshold = clamp(_Reveal, 0.0, 1.0) * (1.0 + edge);
  float shown = 1.0 - smoothstep(threshold - edge, threshold, 1.0 - v);
  vec3 albedo = mix(under, gradient.rgb, shown);
  vec3 n = SurfaceNormal();
  vec3 colour = Shade(albedo, n, 0.0, _Glossiness);
  // Fresh polish: a wet highlight over the revealed part.
  vec3 view = normalize(uCameraPos - vWorldPos);
  vec3 h = normalize(normalize(vec3(0.3, 0.9, 0.3)) + view);
  colour += pow(max(dot(n, h), 0.0), 220.0) * 1.2 * max(shown, stripes.a);
  fragColor = vec4(colour, 1.0);
}
)";
}  // namespace

eng::ShaderInfo GradientRevealShader::Info() {
  using K = eng::ShaderPropertyDefault::Kind;
  eng::ShaderInfo s;
  s.name = std::string(game_shaders::kGradientReveal);
  s.properties = {{K::Color, "_Color", 0.0f, eng::Color(1)}, {K::Texture, "_Gradient"},
                  {K::Float, "_Reveal", 0.0f},               {K::Float, "_Glossiness", 0.9f},
                  {K::Texture, "_MainTex"},                  {K::Texture, "_BaseTex"}};
  s.samplers = {{"_Gradient"}, {"_MainTex", eng::ShaderSampler::Fallback::White, "uHasStripes"}, {"_BaseTex", eng::ShaderSampler::Fallback::White, ""}};
  s.fragmentSource = kFragment;
  return s;
}

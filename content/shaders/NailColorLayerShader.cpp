/*
 * Describes the colour layer shader: properties, samplers, blending and fragment source. The final
 * alpha is the product of the colour's alpha, the stencil mask and a noise dissolve driven by
 * _Amount, so any one of them at zero hides the layer.
 */
#include "content/shaders/NailColorLayerShader.h"

#include "content/shaders/GameShaders.h"

namespace {
const char* kFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Amount;
uniform sampler2D _StencilAlpha;
uniform vec4 _StencilAlpha_ST;
uniform float _Metalic;
uniform float _Smoothness;
uniform sampler2D _NormalMap;
uniform vec4 _NormalMap_ST;
uniform float uHasNormalMap;

float Hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}
float ValueNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  float a = Hash(i), b = Hash(i + vec2(1.0, 0.0)), c = Hash(i + vec2(0.0, 1.0)), d = Hash(i + vec2(1.0, 1.0));
  return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
void main() {
  vec4 albedo = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color;
  float mask = texture(_StencilAlpha, vUv * _StencilAlpha_ST.xy + _StencilAlpha_ST.zw).a;
  float noise = ValueNoise(vUv * 7.0) * 0.65 + ValueNoise(vUv * 19.0) * 0.35;
  const float edge = 0.12;
  float threshold = clamp(_Amount, 0.0, 1.0) * (1.0 + edge) - edge;
  float shown = smoothstep(threshold, threshold + edge, noise);
  float alpha = albedo.a * mask * shown;
  if (alpha < 0.003) discard;
  vec3 n = SurfaceNormal();
  if (uHasNormalMap > 0.5) n = PerturbNormal(n, texture(_NormalMap, vUv * _NormalMap_ST.xy + _NormalMap_ST.zw).rgb, 1.0);
  fragColor = vec4(Shade(albedo.rgb, n, _Metalic, _Smoothness), alpha);
}
)";
}  // namespace

eng::ShaderInfo NailColorLayerShader::Info() {
  using K = eng::ShaderPropertyDefault::Kind;
  eng::ShaderInfo s;
  s.name = std::string(game_shaders::kNailColorLayer);
  s.renderQueue = 2450;
  // Blending is required, since mask and dissolve reach the screen only through the fragment's
  // alpha.
  s.blend = eng::ShaderBlend::Alpha;
  // With _Amount at 0 by default, a new material shows the layer in full; a nail that should start
  // uncoloured needs it set to 1.
  s.properties = {{K::Color, "_Color", 0.0f, eng::Color(1)},   {K::Texture, "_MainTex"},
                  {K::Float, "_Amount", 0.0f},                 {K::Texture, "_StencilAlpha"},
                  {K::Float, "_Metalic", 0.0f},                {K::Float, "_Smoothness", 0.8f},
                  {K::Texture, "_NormalMap"}};
  s.samplers = {{"_MainTex"}, {"_StencilAlpha"}, {"_NormalMap", eng::ShaderSampler::Fallback::FlatNormal, "uHasNormalMap"}};
  s.fragmentSource = kFragment;
  return s;
}

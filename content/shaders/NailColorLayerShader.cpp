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

float Hash(float p) {
  p = fract(p * 0.1031);
  p *= p + 33.33;
  p *= p + p;
  return fract(p);
}
// Streaks across the nail, as the bristles leave them at the stroke's front.
float Streaks(float u) {
  float x = u * 23.0;
  float i = floor(x), f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(Hash(i), Hash(i + 1.0), f);
}
void main() {
  vec4 albedo = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color;
  float mask = texture(_StencilAlpha, vUv * _StencilAlpha_ST.xy + _StencilAlpha_ST.zw).a;
  // The brush lays the colour from the tip (v = 1) down towards the cuticle: _Amount is the share
  // of the nail still bare, so the front sits at v = _Amount, with a soft, streaked edge. The
  // margins keep the nail bare at 1 and covered to its cuticle at 0.
  const float edge = 0.025;
  const float streak = 0.02;
  float front = clamp(_Amount, 0.0, 1.0) * (1.0 + 2.0 * (edge + streak)) - edge - streak;
  front += (Streaks(vUv.x) - 0.5) * 2.0 * streak;
  float shown = smoothstep(front - edge, front + edge, vUv.y);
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

#include "content/shaders/WetPolishShader.h"

#include "content/shaders/GameShaders.h"

namespace {
const char* kFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Smoothness;
uniform float _WetSmoothness;
uniform float _Wetness;
uniform float uHasPaint;
uniform sampler2D _BaseTex;
uniform vec4 _BaseTex_ST;
void main() {
  vec4 paint = uHasPaint > 0.5 ? texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) : vec4(0.0);
  float coat = clamp(paint.a, 0.0, 1.0);
  // Under the polish: the nail's own colour (the powder's picture times its colour).
  vec3 base = _Color.rgb * texture(_BaseTex, vUv * _BaseTex_ST.xy + _BaseTex_ST.zw).rgb;
  vec3 albedo = paint.rgb + base * (1.0 - coat);
  vec3 n = SurfaceNormal();
  vec3 colour = Shade(albedo, n, 0.0, mix(_Smoothness, _WetSmoothness, coat));
  // The wet coat: a tight highlight from the work lamp and a sheen toward the rim.
  vec3 v = normalize(uCameraPos - vWorldPos);
  vec3 h = normalize(normalize(vec3(0.3, 0.9, 0.3)) + v);
  float highlight = pow(max(dot(n, h), 0.0), 220.0) * 1.2;
  float sheen = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.3;
  colour += (highlight + sheen) * coat * _Wetness;
  fragColor = vec4(colour, 1.0);
}
)";
}  // namespace

eng::ShaderInfo WetPolishShader::Info() {
  using K = eng::ShaderPropertyDefault::Kind;
  eng::ShaderInfo s;
  s.name = std::string(game_shaders::kWetPolish);
  s.properties = {{K::Color, "_Color", 0.0f, eng::Color(1)}, {K::Texture, "_MainTex"}, {K::Texture, "_BaseTex"},
                  {K::Float, "_Smoothness", 0.5f},           {K::Float, "_WetSmoothness", 0.95f},
                  {K::Float, "_Wetness", 1.0f}};
  s.samplers = {{"_MainTex", eng::ShaderSampler::Fallback::White, "uHasPaint"}, {"_BaseTex", eng::ShaderSampler::Fallback::White, ""}};
  s.fragmentSource = kFragment;
  return s;
}

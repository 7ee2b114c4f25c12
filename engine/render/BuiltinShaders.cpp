#include "engine/render/BuiltinShaders.h"

namespace eng {

namespace {

// The detail colour is doubled so that mid grey changes nothing: 0.5 * 2.0 = 1. Detail tiling
// starts from the mesh's own uv, not the one already tiled for _MainTex. Emission is added after
// Shade, so lighting does not dim it.
const char* kStandardFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Metallic;
uniform float _Glossiness;
uniform sampler2D _BumpMap;
uniform float _BumpScale;
uniform float uHasBumpMap;
uniform sampler2D _DetailAlbedoMap;
uniform vec4 _DetailAlbedoMap_ST;
uniform float uDetailMulX2;
uniform vec4 _EmissionColor;
uniform float uEmission;
void main() {
  vec2 uv = vUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vec4 albedo = texture(_MainTex, uv) * _Color * vColor;
  if (uDetailMulX2 > 0.5) {
    albedo.rgb *= texture(_DetailAlbedoMap, vUv * _DetailAlbedoMap_ST.xy + _DetailAlbedoMap_ST.zw).rgb * 2.0;
  }
  vec3 n = SurfaceNormal();
  if (uHasBumpMap > 0.5) n = PerturbNormal(n, texture(_BumpMap, uv).rgb, _BumpScale);
  vec3 color = Shade(albedo.rgb, n, _Metallic, _Glossiness);
  if (uEmission > 0.5) color += _EmissionColor.rgb;
  fragColor = vec4(color, uAlphaBlend > 0.5 ? albedo.a : 1.0);
}
)";

const char* kUnlitFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
void main() {
  vec4 c = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * vColor;
  fragColor = vec4(c.rgb, uAlphaBlend > 0.5 ? c.a : 1.0);
}
)";

// Unlike the other two sources, this one writes its alpha without asking uAlphaBlend, scaled by
// _Alpha held to 0..1.
const char* kOutlineFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Alpha;
void main() {
  vec4 c = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * vColor;
  fragColor = vec4(c.rgb, c.a * clamp(_Alpha, 0.0, 1.0));
}
)";

using K = ShaderPropertyDefault::Kind;
using Fallback = ShaderSampler::Fallback;
// This helper and the two after it set the value that fits their kind and put a neutral filler in
// the others.
ShaderPropertyDefault F(std::string name, float v) { return {K::Float, std::move(name), v, Color(1.0f)}; }
ShaderPropertyDefault C(std::string name, Color c) { return {K::Color, std::move(name), 0.0f, c}; }
ShaderPropertyDefault T(std::string name) { return {K::Texture, std::move(name), 0.0f, Color(1.0f)}; }

ShaderInfo Unlit(std::string_view name, int queue, ShaderBlend blend, std::vector<ShaderPropertyDefault> properties) {
  ShaderInfo s;
  s.name = std::string(name);
  s.renderQueue = queue;
  s.blend = blend;
  s.lit = false;
  s.properties = std::move(properties);
  s.samplers = {{"_MainTex"}};
  s.fragmentSource = kUnlitFragment;
  s.tintProperty = "_Color";
  return s;
}

}  // namespace

std::vector<ShaderInfo> BuiltinShaders::All() {
  std::vector<ShaderInfo> all;

  ShaderInfo standard;
  standard.name = std::string(shaders::kStandard);
  standard.properties = {C("_Color", Color(1)),  T("_MainTex"),     F("_Metallic", 0.0f),
                         F("_Glossiness", 0.5f), T("_BumpMap"),     F("_BumpScale", 1.0f),
                         C("_EmissionColor", Color(0, 0, 0, 1)),    T("_DetailAlbedoMap")};
  standard.samplers = {{"_MainTex"}, {"_BumpMap", Fallback::FlatNormal, "uHasBumpMap"}, {"_DetailAlbedoMap"}};
  standard.switches = {{"_DETAIL_MULX2", "uDetailMulX2", "_DetailAlbedoMap"}, {"_EMISSION", "uEmission", ""}};
  standard.fragmentSource = kStandardFragment;
  standard.tintProperty = "_Color";
  all.push_back(std::move(standard));

  all.push_back(Unlit(shaders::kUnlitColor, 2000, ShaderBlend::Opaque, {C("_Color", Color(1))}));
  all.push_back(Unlit(shaders::kUnlitTexture, 2000, ShaderBlend::Opaque, {C("_Color", Color(1)), T("_MainTex")}));
  all.push_back(Unlit(shaders::kUnlitTransparent, 3000, ShaderBlend::Alpha, {C("_Color", Color(1)), T("_MainTex")}));

  ShaderInfo outline = Unlit(shaders::kOutlinePulse, 3000, ShaderBlend::Alpha,
                             {C("_Color", Color(1)), T("_MainTex"), F("_Alpha", 1.0f)});
  outline.fragmentSource = kOutlineFragment;
  all.push_back(std::move(outline));
  return all;
}

}  // namespace eng

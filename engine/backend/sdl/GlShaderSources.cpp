#include "engine/backend/sdl/GlShaderSources.h"

namespace eng {

namespace {

const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTangent;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vTangent;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vec3 t = mat3(uModel) * aTangent.xyz;
  vTangent = vec4(dot(t, t) > 1e-12 ? normalize(t) : vec3(1.0, 0.0, 0.0), aTangent.w);
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

// Soft, friendly lighting: wrapped diffuse from the key light, ambient from one colour or the
// sky/equator/ground gradient, a normalised Blinn highlight, a reflection of the ambient
// gradient for glossy surfaces and a faint fresnel rim.
const char* kLighting = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vTangent;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform int uAmbientMode;
uniform vec3 uAmbientFlat;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;

vec3 AmbientFor(vec3 n) {
  if (uAmbientMode == 0) return uAmbientFlat;
  float y = clamp(n.y, -1.0, 1.0);
  return y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, y) : mix(uAmbientEquator, uAmbientGround, -y);
}

vec3 SurfaceNormal() {
  vec3 n = normalize(vNormal);
  return gl_FrontFacing ? n : -n;
}

vec3 PerturbNormal(vec3 n, vec3 mapSample, float scale) {
  vec3 t = vTangent.xyz - n * dot(n, vTangent.xyz);
  if (dot(t, t) < 1e-10) return n;
  t = normalize(t);
  vec3 b = cross(n, t) * (vTangent.w < 0.0 ? -1.0 : 1.0);
  vec3 m = mapSample * 2.0 - 1.0;
  m.xy *= scale;
  return normalize(t * m.x + b * m.y + n * max(m.z, 0.001));
}

// No environment maps: the sky gradient plus one soft studio light box above and behind the
// viewer, which glossy surfaces reflect as a lacquer-like sheen.
vec3 Environment(vec3 r, float smoothness) {
  vec3 boxDir = normalize(vec3(-0.35, 0.7, -0.62));
  float edge = mix(0.5, 0.06, smoothness);
  float box = smoothstep(0.86 - edge, 0.86, dot(r, boxDir));
  return AmbientFor(r) + vec3(box * 4.0 * smoothness);
}

vec3 Shade(vec3 albedo, vec3 n, float metallic, float smoothness) {
  vec3 v = normalize(uCameraPos - vWorldPos);
  vec3 l = -uLightDir;
  float ndl = dot(n, l);
  float wrapped = clamp((ndl + 0.45) / 1.45, 0.0, 1.0);
  vec3 ambient = AmbientFor(n);
  metallic = clamp(metallic, 0.0, 1.0);
  smoothness = clamp(smoothness, 0.0, 1.0);
  vec3 color = albedo * (1.0 - 0.85 * metallic) * (ambient + uLightColor * wrapped);

  float ndv = clamp(dot(n, v), 0.0, 1.0);
  float fresnel = pow(1.0 - ndv, 5.0);
  vec3 f0 = mix(vec3(0.05), albedo, metallic);
  vec3 f = f0 + (vec3(1.0) - f0) * fresnel * smoothness;
  vec3 h = normalize(l + v);
  float power = exp2(smoothness * 10.0 + 1.0);
  float specular = pow(max(dot(n, h), 0.0), power) * (power + 8.0) / 25.13;
  // A broad second lobe keeps glossy surfaces shiny away from the sharp highlight.
  float sheen = pow(max(dot(n, h), 0.0), 12.0) * 0.22 * smoothness * smoothness;
  color += uLightColor * (f * specular + vec3(sheen)) * smoothstep(-0.05, 0.25, ndl);
  vec3 r = reflect(-v, n);
  color += Environment(r, smoothness) * f * smoothness;
  color += ambient * fresnel * 0.18;
  return color;
}
)";

const char* kLitFragment = R"(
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
uniform float uAlphaBlend;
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

// The colour layer laid over a nail: hidden by _Amount through a soft noise dissolve, so the
// colour seems brushed in rather than faded, and masked by the stencil's alpha.
const char* kNailLayerFragment = R"(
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

const char* kUnlitFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vTangent;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float uAlphaBlend;
void main() {
  vec4 c = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * vColor;
  fragColor = vec4(c.rgb, uAlphaBlend > 0.5 ? c.a : 1.0);
}
)";

const char* kOutlineFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vTangent;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Alpha;
void main() {
  vec4 c = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * vColor;
  fragColor = vec4(c.rgb, c.a * clamp(_Alpha, 0.0, 1.0));
}
)";

// Ring k covers squared distances [k/N, (k+1)/N) from the centre of the uv square; colours
// are interpolated towards the next ring, exactly like the baked surface texture.
const char* kRingsFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vTangent;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _ColorsArray;
uniform int uRingCount;
void main() {
  vec2 p = vUv * 2.0 - 1.0;
  float t = clamp(dot(p, p), 0.0, 1.0);
  int n = max(uRingCount, 1);
  float x = t * float(n);
  int k = min(int(floor(x)), max(n - 2, 0));
  int k1 = min(k + 1, n - 1);
  vec4 c = mix(texelFetch(_ColorsArray, ivec2(k, 0), 0), texelFetch(_ColorsArray, ivec2(k1, 0), 0), fract(x));
  fragColor = vec4(c.rgb * _Color.rgb, 1.0);
}
)";

const char* kRevealFragment = R"(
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

const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace

std::string GlShaderSources::VersionHeader(bool gles) {
  if (gles) return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  return "#version 330 core\n";
}

std::string GlShaderSources::Vertex(GlShaderKind kind) {
  switch (kind) {
    case GlShaderKind::Particle:
      return kParticleVertex;
    case GlShaderKind::Ui:
      return kUiVertex;
    default:
      return kMeshVertex;
  }
}

std::string GlShaderSources::Fragment(GlShaderKind kind) {
  switch (kind) {
    case GlShaderKind::Lit:
      return std::string(kLighting) + kLitFragment;
    case GlShaderKind::NailLayer:
      return std::string(kLighting) + kNailLayerFragment;
    case GlShaderKind::Unlit:
      return kUnlitFragment;
    case GlShaderKind::Outline:
      return kOutlineFragment;
    case GlShaderKind::Rings:
      return kRingsFragment;
    case GlShaderKind::Reveal:
      return std::string(kLighting) + kRevealFragment;
    case GlShaderKind::Particle:
    case GlShaderKind::Ui:
      return kParticleFragment;
    case GlShaderKind::Count:
      break;
  }
  return kUnlitFragment;
}

const char* GlShaderSources::Name(GlShaderKind kind) {
  switch (kind) {
    case GlShaderKind::Lit: return "lit";
    case GlShaderKind::NailLayer: return "nail colour layer";
    case GlShaderKind::Unlit: return "unlit";
    case GlShaderKind::Outline: return "outline";
    case GlShaderKind::Rings: return "rings";
    case GlShaderKind::Reveal: return "gradient reveal";
    case GlShaderKind::Particle: return "particles";
    case GlShaderKind::Ui: return "ui";
    case GlShaderKind::Count: break;
  }
  return "?";
}

}  // namespace eng

/*
 * Holds GLSL as string constants and hands each piece out as a fresh string. The pieces carry no
 * version line, so a caller joins VersionHeader, then a stage; a material's fragment stage also
 * needs FragmentPrelude between the header and its own body. Outputs of a vertex stage and inputs
 * of the fragment stage linked with it match by name and type, so both change together. Attribute
 * locations and uniform names are a contract with the C++ code that fills them.
 */
#include "engine/backend/sdl/GlShaderSources.h"

namespace eng {

namespace {

// The normal leaves this stage at whatever length uNormalMatrix gives it, because SurfaceNormal
// normalises it per pixel. A tangent that is zero, or scaled to nearly zero, becomes the x axis,
// since normalize of a zero vector is undefined. Its w passes through unchanged: PerturbNormal
// reads the sign to choose the direction of the bitangent.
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

// What every material fragment stage receives from the mesh vertex stage, and its output.
const char* kSurfaceInputs = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vTangent;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
uniform vec3 uCameraPos;
uniform float uAlphaBlend;
)";

// Soft, friendly lighting: wrapped diffuse from the key light, ambient from one colour or the
// sky/equator/ground gradient, a normalised Blinn highlight, a reflection of the ambient
// gradient for glossy surfaces and a faint fresnel rim.
const char* kLighting = R"(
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

// There is no model matrix here, so positions must arrive in world space. Locations 1 and 2 are uv
// and colour, whereas the mesh stage has normal and uv there, so the two need different vertex
// array setups.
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

// Alpha is the product of texture and vertex alpha, and colour is not multiplied by it, which
// leaves that step to the blend function.
const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Maps pixels to clip space with y growing upwards: on an 800 by 600 screen (0, 0) becomes (-1,
// -1), (400, 300) the centre and (800, 600) the corner (1, 1). Both parts of uScreen must be
// non-zero.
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

// A batch without a texture needs no second program: a white texel is 1.0 in each channel, so the
// product is the vertex colour itself.
const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace

// GLSL accepts only white space and comments before the version line, so this text goes first. The
// closing newline ends the directive before the next piece begins.
std::string GlShaderSources::VersionHeader(bool gles) {
  // GLSL ES gives fragment shaders no default float precision, so without the statement a plain
  // float there would not compile.
  if (gles) return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  return "#version 330 core\n";
}

std::string GlShaderSources::MeshVertex() { return kMeshVertex; }

// The inputs come first because the lighting functions read vNormal, vTangent, vWorldPos and
// uCameraPos. With lit false, a body that calls Shade or AmbientFor does not compile.
std::string GlShaderSources::FragmentPrelude(bool lit) {
  return lit ? std::string(kSurfaceInputs) + kLighting : std::string(kSurfaceInputs);
}

std::string GlShaderSources::ParticleVertex() { return kParticleVertex; }
std::string GlShaderSources::ParticleFragment() { return kParticleFragment; }
std::string GlShaderSources::UiVertex() { return kUiVertex; }
std::string GlShaderSources::UiFragment() { return kUiFragment; }

}  // namespace eng

#include "engine/backend/sdl/GlScenePresenter.h"

#include <string>

#include "engine/backend/sdl/GlShaderSources.h"

namespace eng {

namespace {

// A triangle over the whole screen, from the vertex number alone.
const char* kVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// FXAA after Timothy Lottes' small version: four diagonal neighbours give the edge's direction;
// two and four samples along it are averaged, the wider one kept unless it steps out of the
// local luma range. Flat areas (most of a frame) leave after the first five samples.
const char* kFragment = R"(
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
uniform sampler2D uScene;
uniform vec2 uTexel;
uniform float uSmooth;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec3 m = texture(uScene, vUv).rgb;
  if (uSmooth < 0.5) {
    fragColor = vec4(m, 1.0);
    return;
  }
  float lumaNW = Luma(texture(uScene, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
  float lumaNE = Luma(texture(uScene, vUv + vec2(1.0, -1.0) * uTexel).rgb);
  float lumaSW = Luma(texture(uScene, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
  float lumaSE = Luma(texture(uScene, vUv + vec2(1.0, 1.0) * uTexel).rgb);
  float lumaM = Luma(m);
  float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
  float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
  if (lumaMax - lumaMin < max(0.0312, lumaMax * 0.125)) {
    fragColor = vec4(m, 1.0);
    return;
  }
  vec2 dir = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
  float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * (0.25 / 8.0), 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uScene, vUv + dir * (1.0 / 3.0 - 0.5)).rgb + texture(uScene, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uScene, vUv - dir * 0.5).rgb + texture(uScene, vUv + dir * 0.5).rgb);
  float lumaB = Luma(b);
  fragColor = vec4(lumaB < lumaMin || lumaB > lumaMax ? a : b, 1.0);
}
)";

}  // namespace

GlScenePresenter::GlScenePresenter(bool gles) {
  const std::string header = GlShaderSources::VersionHeader(gles);
  program_.Build("scene presenter", header + kVertex, header + kFragment);
  glGenVertexArrays(1, &vao_);
}

GlScenePresenter::~GlScenePresenter() { glDeleteVertexArrays(1, &vao_); }

void GlScenePresenter::Draw(GLuint scene, int sceneWidth, int sceneHeight, int width, int height, bool smooth) {
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  program_.Use();
  program_.Set("uScene", 0);
  program_.Set("uTexel", glm::vec2(1.0f / static_cast<float>(sceneWidth), 1.0f / static_cast<float>(sceneHeight)));
  program_.Set("uSmooth", smooth ? 1.0f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

}  // namespace eng

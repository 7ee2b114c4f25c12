#include "engine/backend/sdl/GlSceneRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/backend/sdl/GlShaderSources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

glm::vec3 Rgb(const Color& c, float scale = 1.0f) { return glm::vec3(c) * scale; }

constexpr int kParticleFloats = 9;  // position 3, uv 2, colour 4

}  // namespace

GlSceneRenderer::GlSceneRenderer(bool gles, GlTextureCache& textures, GlMeshCache& meshes)
    : textures_(textures), meshes_(meshes), versionHeader_(GlShaderSources::VersionHeader(gles)) {
  // The default shader and the particles must build: everything else falls back on them.
  ShaderProgram& standard = ProgramFor(ShaderLibrary::Default());
  defaultProgram_ = &standard;
  const bool particlesBuilt = particleProgram_.program.Build(
      "particles", versionHeader_ + GlShaderSources::ParticleVertex(), versionHeader_ + GlShaderSources::ParticleFragment());
  // Without these two programs ok() has nothing to fall back on, while a failure of another shader
  // later does not change it.
  ok_ = !standard.failed && particlesBuilt;
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleVbo_);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  const GLsizei stride = kParticleFloats * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  // Position takes floats 0 to 2, uv 3 and 4, colour 5 to 8; the fragment and vertex data in
  // DrawParticles must be pushed in that order.
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
  glBindVertexArray(0);
}

GlSceneRenderer::~GlSceneRenderer() {
  GLuint vaos[2] = {particleVao_, warmVao_};
  glDeleteVertexArrays(2, vaos);
  GLuint buffers[2] = {particleVbo_, warmVbo_};
  glDeleteBuffers(2, buffers);
}

int GlSceneRenderer::WarmUp(double budgetSeconds) {
  const auto start = std::chrono::steady_clock::now();
  if (!warmVao_) {
    // Every attribute of the mesh layout, all three corners on one point: nothing is drawn.
    const std::vector<float> vertices(3 * 16, 0.0f);
    glGenVertexArrays(1, &warmVao_);
    glGenBuffers(1, &warmVbo_);
    glBindVertexArray(warmVao_);
    glBindBuffer(GL_ARRAY_BUFFER, warmVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    const int sizes[5] = {3, 3, 2, 4, 4};
    std::size_t offset = 0;
    for (GLuint a = 0; a < 5; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, 16 * sizeof(float), reinterpret_cast<void*>(offset * sizeof(float)));
      offset += static_cast<std::size_t>(sizes[a]);
    }
  }
  ForgetState();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  BindVertexArray(warmVao_);
  int readied = 0;
  for (const std::string& name : ShaderLibrary::Names()) {
    const ShaderInfo* shader = ShaderLibrary::Find(name);
    if (!shader) continue;
    auto it = programs_.find(name);
    if (it != programs_.end() && it->second->revision == shader->revision) continue;
    if (readied > 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > budgetSeconds) break;
    ShaderProgram& program = ProgramFor(*shader);
    UseProgram(program);
    SetBlend(shader->blend);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++readied;
  }
  BindVertexArray(0);
  SetBlend(ShaderBlend::Opaque);
  ForgetState();
  return readied;
}

void GlSceneRenderer::Render(Runtime& runtime, int width, int height) {
  drawCalls_ = 0;
  ForgetState();
  std::vector<Camera*> cameras;
  for (Camera* c : RenderRegistry::Of(runtime).cameras.items()) {
    if (c->IsDrawing()) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (cameras.empty() || cameras.front()->clearFlags != Camera::ClearFlags::SolidColor) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  // The scene's lighting is the same for every camera.
  const RenderSettings& rs = RenderSettings::Of(runtime);
  lighting_.ambientMode = rs.ambientMode == AmbientMode::Flat ? 0 : 1;
  lighting_.ambientFlat = Rgb(rs.ambientLight, rs.ambientIntensity);
  lighting_.ambientSky = Rgb(rs.ambientSkyColor, rs.ambientIntensity);
  lighting_.ambientEquator = Rgb(rs.ambientEquatorColor, rs.ambientIntensity);
  lighting_.ambientGround = Rgb(rs.ambientGroundColor, rs.ambientIntensity);
  if (Light* key = Light::FindKeyLight(runtime)) {
    lighting_.lightDir = glm::normalize(key->direction());
    lighting_.lightColor = Rgb(key->color, key->intensity);
  } else {
    lighting_.lightDir = {0, -1, 0};
    lighting_.lightColor = glm::vec3(0.0f);
  }

  for (std::size_t i = 0; i < cameras.size(); ++i) RenderCamera(runtime, *cameras[i], width, height, i == 0);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

void GlSceneRenderer::RenderCamera(Runtime& runtime, Camera& camera, int width, int height, bool first) {
  const glm::vec4 r = glm::clamp(camera.rect, glm::vec4(0.0f), glm::vec4(1.0f));
  const int vx = static_cast<int>(std::lround(r.x * width)), vy = static_cast<int>(std::lround(r.y * height));
  const int vw = std::max(1, static_cast<int>(std::lround(r.z * width)));
  const int vh = std::max(1, static_cast<int>(std::lround(r.w * height)));
  glViewport(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  glDepthMask(GL_TRUE);
  if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
    const Color& bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == Camera::ClearFlags::Depth || first) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  const glm::mat4 view = camera.viewMatrix();
  const glm::vec3 cameraPos = camera.gameObject()->transform().position();
  lighting_.viewProj = camera.projectionMatrix(static_cast<float>(vw) / static_cast<float>(vh)) * view;
  lighting_.cameraPos = cameraPos;
  ++pass_;  // camera changed: frame uniforms go again

  CollectDraws(runtime, camera, cameraPos);
  // The clear set the depth mask, and mesh uploads bound their own vertex arrays.
  state_.blend = -1;
  state_.vao = ~0u;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  for (const DrawItem& item : draws_) DrawItem_(item);
  SetFrontFace(GL_CW);
  DrawParticles(runtime, camera, view);
  glDepthMask(GL_TRUE);
  SetBlend(ShaderBlend::Opaque);
}

const ShaderInfo& GlSceneRenderer::ShaderFor(const Material& material) {
  const std::string& name = material.shaderName();
  if (const ShaderInfo* info = ShaderLibrary::Find(name)) return *info;
  // The set remembers names already reported, so the warning appears once per name and not in each
  // frame.
  if (unknownShaders_.insert(name).second) {
    Debug::LogWarning("Shader \"" + name + "\" is not known; drawing with \"" + ShaderLibrary::Default().name + "\"");
  }
  return ShaderLibrary::Default();
}

GlSceneRenderer::ShaderProgram& GlSceneRenderer::ProgramFor(const ShaderInfo& shader) {
  auto& slot = programs_[shader.name];
  // The program sits behind a pointer, so references returned earlier stay valid when the map
  // grows.
  if (!slot) slot = std::make_unique<ShaderProgram>();
  ShaderProgram& entry = *slot;
  // A build is tried again only when the shader's revision changes; a broken shader therefore does
  // not compile and log in every frame.
  if (entry.revision != shader.revision) {
    entry.revision = shader.revision;
    entry.failed = !BuildProgram(entry, shader);
  }
  // A failed shader hands out the default program. The default itself is returned even if it
  // failed, as nothing stands behind it.
  if (entry.failed && defaultProgram_ && &entry != defaultProgram_) return *defaultProgram_;
  return entry;
}

bool GlSceneRenderer::BuildProgram(ShaderProgram& entry, const ShaderInfo& shader) {
  const std::string vertex = shader.vertexSource.empty() ? GlShaderSources::MeshVertex() : shader.vertexSource;
  const std::string fragment = GlShaderSources::FragmentPrelude(shader.lit) + shader.fragmentSource;
  // A newly linked program has none of the pass values yet, so its stamp is cleared to make
  // UseProgram send them.
  entry.frameStamp = 0;
  if (entry.program.Build(shader.name, versionHeader_ + vertex, versionHeader_ + fragment)) return true;
  Debug::LogWarning("Shader \"" + shader.name + "\" does not build; drawing it with \"" + ShaderLibrary::Default().name + "\"");
  return false;
}

void GlSceneRenderer::CollectDraws(Runtime& runtime, const Camera& camera, const glm::vec3& cameraPos) {
  draws_.clear();
  const Frustum frustum = Frustum::FromViewProjection(lighting_.viewProj);
  for (Renderer* renderer : RenderRegistry::Of(runtime).renderers.items()) {
    if (!renderer->IsVisible()) continue;
    const int layer = renderer->gameObject()->layer;
    if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1 << layer))) continue;
    auto mesh = renderer->RenderMesh();
    const GlMesh* gl = meshes_.Get(mesh);
    if (!gl || gl->submeshes.empty()) continue;
    const glm::mat4 model = renderer->gameObject()->transform().localToWorldMatrix();
    const Bounds box = TransformBounds(gl->bounds, model);
    const bool inView = frustum.Intersects(box);
    const float distance = glm::length(box.center - cameraPos);
    const auto& materials = renderer->sharedMaterials();
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
      const Material* material = materials[slot].get();
      if (!material) continue;
      // Extra materials draw the last submesh again.
      const std::size_t sub = std::min(slot, gl->submeshes.size() - 1);
      const GlMesh::Range range = gl->submeshes[sub];
      if (range.count == 0) continue;
      const ShaderInfo* shader = &ShaderFor(*material);
      // Out of view is left out, unless the shader moves the vertices itself.
      if (!inView && shader->vertexSource.empty()) continue;
      ShaderProgram& program = ProgramFor(*shader);
      ShaderBlend blend = shader->blend;
      // A shader that does not build draws as the default, with the default's properties.
      if (&program == defaultProgram_) shader = &ShaderLibrary::Default();
      const int queue = material->renderQueue();
      if (blend == ShaderBlend::Opaque && queue >= 2500) blend = ShaderBlend::Alpha;
      draws_.push_back({gl, range.first, range.count, material, shader, &program, blend, model, queue,
                        renderer->sortingOrder, distance});
    }
  }
  // Opaque by queue then shader (fewer switches); blended by queue, order, then far to near.
  // Opaque draws of one shader keep the scene's order: a layer drawn over its base at the same
  // depth (a design on a nail) must come after it, so they are not sorted near to far.
  std::stable_sort(draws_.begin(), draws_.end(), [](const DrawItem& a, const DrawItem& b) {
    const bool ta = a.queue >= 2500, tb = b.queue >= 2500;
    if (ta != tb) return !ta;
    if (a.queue != b.queue) return a.queue < b.queue;
    if (!ta) return a.shader->order < b.shader->order;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
}

void GlSceneRenderer::ForgetState() { state_ = StateCache{}; }

void GlSceneRenderer::BindTexture(int unit, GLuint texture) {
  const bool cached = unit >= 0 && unit < static_cast<int>(std::size(state_.textures));
  if (cached && state_.textures[unit] == texture) return;
  if (state_.activeUnit != unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    state_.activeUnit = unit;
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  if (cached) state_.textures[unit] = texture;
}

GLuint GlSceneRenderer::TextureId(const std::shared_ptr<Texture>& texture, GLuint fallback) {
  const int before = textures_.uploads();
  const GLuint id = textures_.Get(texture, fallback);
  // An upload binds the texture on the active unit.
  if (textures_.uploads() != before && state_.activeUnit >= 0 &&
      state_.activeUnit < static_cast<int>(std::size(state_.textures))) {
    state_.textures[state_.activeUnit] = id;
  }
  return id;
}

void GlSceneRenderer::SetFrontFace(GLenum face) {
  if (state_.frontFace == face) return;
  glFrontFace(face);
  state_.frontFace = face;
}

void GlSceneRenderer::BindVertexArray(GLuint vao) {
  if (state_.vao == vao) return;
  glBindVertexArray(vao);
  state_.vao = vao;
}

GlProgram& GlSceneRenderer::UseProgram(ShaderProgram& entry) {
  GlProgram& p = entry.program;
  if (state_.program != p.id()) {
    p.Use();
    state_.program = p.id();
  }
  if (entry.frameStamp != pass_) {
    entry.frameStamp = pass_;
    p.Set("uViewProj", lighting_.viewProj);
    p.Set("uCameraPos", lighting_.cameraPos);
    p.Set("uLightDir", lighting_.lightDir);
    p.Set("uLightColor", lighting_.lightColor);
    p.Set("uAmbientMode", lighting_.ambientMode);
    p.Set("uAmbientFlat", lighting_.ambientFlat);
    p.Set("uAmbientSky", lighting_.ambientSky);
    p.Set("uAmbientEquator", lighting_.ambientEquator);
    p.Set("uAmbientGround", lighting_.ambientGround);
  }
  return p;
}

void GlSceneRenderer::BindMaterial(GlProgram& program, const ShaderInfo& shader, const Material& material) {
  // Defaults first, so a property the material lacks never keeps the previous draw's value.
  for (const auto& d : shader.properties) {
    if (d.kind == ShaderPropertyDefault::Kind::Float) program.Set(d.name, d.value);
    if (d.kind == ShaderPropertyDefault::Kind::Color) program.Set(d.name, glm::vec4(d.color));
  }
  for (const auto& [name, v] : material.floats()) program.Set(name, v);
  for (const auto& [name, c] : material.colors()) program.Set(name, glm::vec4(c));
  for (const auto& [name, v] : material.vectors()) program.Set(name, v);

  int unit = 0;
  for (const ShaderSampler& s : shader.samplers) {
    program.Set(s.name, unit);
    const int thisUnit = unit++;
    if (s.source == ShaderSampler::Source::ColorArray) {
      BindTexture(thisUnit, TextureId(material.GetColorArrayTexture(s.name), textures_.white()));
      continue;
    }
    auto tex = material.GetTexture(s.name);
    const GLuint fallback = s.fallback == ShaderSampler::Fallback::FlatNormal ? textures_.flatNormal() : textures_.white();
    BindTexture(thisUnit, TextureId(tex, fallback));
    const glm::vec2 scale = material.GetTextureScale(s.name), offset = material.GetTextureOffset(s.name);
    program.Set(s.name + "_ST", glm::vec4(scale, offset));
    if (!s.presenceFlag.empty()) program.Set(s.presenceFlag, tex ? 1.0f : 0.0f);
  }
  for (const ShaderKeywordSwitch& k : shader.switches) {
    const bool on = material.IsKeywordEnabled(k.keyword) && (k.requiredTexture.empty() || material.GetTexture(k.requiredTexture));
    program.Set(k.uniform, on ? 1.0f : 0.0f);
  }
}

void GlSceneRenderer::SetBlend(ShaderBlend blend) {
  if (state_.blend == static_cast<int>(blend)) return;
  state_.blend = static_cast<int>(blend);
  switch (blend) {
    case ShaderBlend::Opaque:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case ShaderBlend::Alpha:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      break;
    case ShaderBlend::Additive:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
  }
}

void GlSceneRenderer::DrawItem_(const DrawItem& item) {
  GlProgram& program = UseProgram(*item.program);
  SetBlend(item.blend);
  program.Set("uAlphaBlend", item.blend == ShaderBlend::Opaque ? 0.0f : 1.0f);
  program.Set("uModel", item.model);
  const glm::mat3 linear(item.model);
  program.Set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
  // A mirrored object turns its triangles around.
  SetFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
  BindMaterial(program, *item.shader, *item.material);
  BindVertexArray(item.mesh->vao);
  glDrawElements(GL_TRIANGLES, item.count, GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.first) * sizeof(std::uint32_t)));
  ++drawCalls_;
}

void GlSceneRenderer::DrawParticles(Runtime& runtime, const Camera& camera, const glm::mat4& view) {
  struct Batch {
    ParticleSystem* system;
    float distance;
  };
  std::vector<Batch> batches;
  const glm::vec3 cameraPos = camera.gameObject()->transform().position();
  for (ParticleSystem* ps : RenderRegistry::Of(runtime).particleSystems.items()) {
    if (!ps->isActiveAndEnabled() || ps->particleCount() == 0) continue;
    const int layer = ps->gameObject()->layer;
    if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1 << layer))) continue;
    batches.push_back({ps, glm::length(ps->gameObject()->transform().position() - cameraPos)});
  }
  if (batches.empty()) return;
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.distance > b.distance; });

  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  GlProgram& program = UseProgram(particleProgram_);
  glDisable(GL_CULL_FACE);
  BindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  program.Set("uTexture", 0);
  for (const Batch& b : batches) {
    ParticleSystem& ps = *b.system;
    particleScratch_.clear();
    for (const Particle& p : ps.particles()) {
      const glm::vec3 c = ps.WorldPosition(p);
      const float half = ps.SizeOf(p) * 0.5f;
      const float a = glm::radians(p.rotation);
      const glm::vec3 rx = (right * std::cos(a) + up * std::sin(a)) * half;
      const glm::vec3 ry = (up * std::cos(a) - right * std::sin(a)) * half;
      const Color col = ps.ColorOf(p);
      const glm::vec3 corners[4] = {c - rx - ry, c + rx - ry, c + rx + ry, c - rx + ry};
      const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int k : {0, 1, 2, 0, 2, 3}) {
        particleScratch_.insert(particleScratch_.end(), {corners[k].x, corners[k].y, corners[k].z, uvs[k].x, uvs[k].y,
                                                         col.r, col.g, col.b, col.a});
      }
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleScratch_.size() * sizeof(float)), particleScratch_.data(),
                 GL_STREAM_DRAW);
    SetBlend(ps.additive ? ShaderBlend::Additive : ShaderBlend::Alpha);
    BindTexture(0, TextureId(ps.texture, textures_.softDot()));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleScratch_.size() / kParticleFloats));
    ++drawCalls_;
  }
  BindVertexArray(0);
  glEnable(GL_CULL_FACE);
}

}  // namespace eng

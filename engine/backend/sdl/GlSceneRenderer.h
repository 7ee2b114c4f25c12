#pragma once
// Draws the 3D part of a frame: every enabled camera of the active and kept scenes in order of
// depth, each with its renderers (opaque first, then blended ones back to front) and particle
// systems as camera-facing billboards.
#include <array>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/GlMeshCache.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/GlShaderSources.h"
#include "engine/backend/sdl/GlTextureCache.h"
#include "engine/render/ShaderLibrary.h"

namespace eng {

class Runtime;
class Camera;
class Material;

class GlSceneRenderer {
 public:
  GlSceneRenderer(bool gles, GlTextureCache& textures, GlMeshCache& meshes);
  ~GlSceneRenderer();
  GlSceneRenderer(const GlSceneRenderer&) = delete;
  GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

  bool ok() const { return ok_; }
  void Render(Runtime& runtime, int width, int height);
  int drawCalls() const { return drawCalls_; }

 private:
  struct FrameLighting {
    glm::mat4 viewProj{1.0f};
    glm::vec3 cameraPos{0.0f};
    glm::vec3 lightDir{0, -1, 0};
    glm::vec3 lightColor{0.0f};
    int ambientMode = 1;
    glm::vec3 ambientFlat{0.5f}, ambientSky{0.5f}, ambientEquator{0.5f}, ambientGround{0.5f};
  };
  struct DrawItem {
    const GlMesh* mesh;
    GLsizei first, count;
    const Material* material;
    GlShaderKind kind;
    ShaderBlend blend;
    glm::mat4 model;
    int queue;
    int sortingOrder;
    float distance;
  };

  void RenderCamera(Runtime& runtime, Camera& camera, int width, int height, bool first);
  void CollectDraws(Runtime& runtime, const Camera& camera, const glm::vec3& cameraPos);
  void DrawItem_(const DrawItem& item);
  void DrawParticles(Runtime& runtime, const Camera& camera, const glm::mat4& view);
  GlShaderKind KindFor(const Material& material, const ShaderInfo*& info);
  GlProgram& UseProgram(GlShaderKind kind);
  void BindMaterial(GlProgram& program, GlShaderKind kind, const Material& material);
  void SetBlend(ShaderBlend blend);

  GlTextureCache& textures_;
  GlMeshCache& meshes_;
  std::array<GlProgram, static_cast<std::size_t>(GlShaderKind::Count)> programs_;
  std::array<std::uint64_t, static_cast<std::size_t>(GlShaderKind::Count)> programFrame_{};
  std::uint64_t frame_ = 0;
  FrameLighting lighting_;
  std::vector<DrawItem> draws_;
  std::set<std::string, std::less<>> unknownShaders_;
  GLuint particleVao_ = 0, particleVbo_ = 0;
  std::vector<float> particleScratch_;
  int drawCalls_ = 0;
  bool ok_ = false;
};

}  // namespace eng

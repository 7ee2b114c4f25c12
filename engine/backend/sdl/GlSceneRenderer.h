#pragma once
// Draws the 3D part of a frame: every enabled camera in order of depth, each with the enabled
// renderers (opaque first, then blended ones back to front) and particle systems as
// camera-facing billboards. What it draws comes from the runtime's RenderRegistry; each
// material's shader from the ShaderLibrary, built into a GL program on first use.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/backend/sdl/GlMeshCache.h"
#include "engine/backend/sdl/GlProgram.h"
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
  // Builds the programs of registered shaders not drawn yet, within about `budgetSeconds`, and
  // draws each once with a triangle of no area in the frame's state, so that a driver that
  // compiles at the first draw (a software one) has done so before the scene needs it. Answers
  // how many programs it readied; 0 when every one is ready.
  int WarmUp(double budgetSeconds);

 private:
  struct FrameLighting {
    glm::mat4 viewProj{1.0f};
    glm::vec3 cameraPos{0.0f};
    glm::vec3 lightDir{0, -1, 0};
    glm::vec3 lightColor{0.0f};
    int ambientMode = 1;
    glm::vec3 ambientFlat{0.5f}, ambientSky{0.5f}, ambientEquator{0.5f}, ambientGround{0.5f};
  };
  // One shader's GL program, rebuilt when the shader is registered again with new sources.
  struct ShaderProgram {
    GlProgram program;
    std::uint64_t revision = 0;
    std::uint64_t frameStamp = 0;  // frame uniforms set for this camera pass
    bool failed = false;
  };
  struct DrawItem {
    const GlMesh* mesh;
    GLsizei first, count;
    const Material* material;
    const ShaderInfo* shader;
    ShaderProgram* program;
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
  // The registered shader a material names (the default after one warning for an unknown name)
  // and its program (the default's when the shader's own does not build).
  const ShaderInfo& ShaderFor(const Material& material);
  ShaderProgram& ProgramFor(const ShaderInfo& shader);
  bool BuildProgram(ShaderProgram& entry, const ShaderInfo& shader);
  GlProgram& UseProgram(ShaderProgram& entry);
  void BindMaterial(GlProgram& program, const ShaderInfo& shader, const Material& material);
  void SetBlend(ShaderBlend blend);
  // GL state is set only when it changes; the cache is forgotten at the start of each frame,
  // since the UI and the present pass change it in between.
  void ForgetState();
  void BindTexture(int unit, GLuint texture);
  // The texture's GL name (uploaded first when it changed), keeping the bind cache true.
  GLuint TextureId(const std::shared_ptr<Texture>& texture, GLuint fallback);
  void SetFrontFace(GLenum face);
  void BindVertexArray(GLuint vao);

  GlTextureCache& textures_;
  GlMeshCache& meshes_;
  std::string versionHeader_;
  std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs_;
  ShaderProgram* defaultProgram_ = nullptr;
  ShaderProgram particleProgram_;
  std::uint64_t pass_ = 0;  // camera passes drawn so far
  FrameLighting lighting_;
  std::vector<DrawItem> draws_;
  std::set<std::string, std::less<>> unknownShaders_;
  GLuint particleVao_ = 0, particleVbo_ = 0;
  GLuint warmVao_ = 0, warmVbo_ = 0;  // three vertices at one point, laid out as a mesh
  std::vector<float> particleScratch_;
  int drawCalls_ = 0;
  bool ok_ = false;
  struct StateCache {
    GLuint program = ~0u;
    int blend = -1;
    GLenum frontFace = 0;
    GLuint vao = ~0u;
    int activeUnit = -1;
    GLuint textures[8] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
  } state_;
};

}  // namespace eng

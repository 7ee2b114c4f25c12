/*
 * Turns a hit, a point or a line into dabs on the paint textures of the same object. Ray tests use
 * the renderer's current mesh and the object's transform. Each paint call gathers the textures
 * afresh through Textures(), so one that was disabled or deactivated is left out from the next
 * call on. World dabs end in PaintWorld, uv dabs in PaintUv, and uv lines go straight to each
 * canvas.
 */
#include "engine/painting/PaintableMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/painting/PaintingSystem.h"
#include "engine/painting/StrokeSpacer.h"
#include "engine/render/Renderer.h"

namespace eng {

void PaintableMesh::OnEnable() {
  if (Runtime* rt = Runtime::TryCurrent()) PaintingSystem::Install(*rt).Add(this);
}

std::optional<MeshHit> PaintableMesh::Raycast(const Ray& ray, float maxDistance) const {
  Renderer* renderer = gameObject()->GetComponent<Renderer>();
  if (!renderer || !renderer->IsVisible()) return std::nullopt;
  auto mesh = renderer->RenderMesh();
  if (!mesh) return std::nullopt;
  return MeshRaycast::Raycast(*mesh, gameObject()->transform().localToWorldMatrix(), ray, maxDistance, frontFacesOnly);
}

std::vector<PaintableTexture*> PaintableMesh::Textures() const {
  std::vector<PaintableTexture*> out;
  for (PaintableTexture* t : gameObject()->GetComponents<PaintableTexture>()) {
    if (t->activated() && t->enabled()) out.push_back(t);
  }
  return out;
}

void PaintableMesh::PaintAt(const MeshHit& hit, const Brush& brush) {
  if (brush.space == BrushSpace::Uv) {
    PaintAtUv(hit.uv, brush, hit.submesh);
    return;
  }
  PaintAtPoint(hit.point, hit.normal, brush);
}

void PaintableMesh::PaintAtPoint(const glm::vec3& point, const glm::vec3& normal, const Brush& brush) {
  for (PaintableTexture* t : Textures()) t->PaintWorld({point, normal}, brush);
}

void PaintableMesh::PaintAtUv(glm::vec2 uv, const Brush& brush, int submesh) {
  for (PaintableTexture* t : Textures()) {
    // A negative submesh means no filter. Since submesh() clamps, slot 3 on a mesh with two
    // submeshes also answers to submesh 1.
    if (submesh < 0 || t->submesh() == submesh) t->PaintUv(uv, brush);
  }
}

int PaintableMesh::PaintLine(const glm::vec3& from, const glm::vec3& to, const Brush& brush) {
  StrokeSpacer spacer;
  spacer.Begin();
  const float length = glm::length(to - from);
  float lastT = 0.0f;
  int n = spacer.Walk(length, brush.StepLength(), [&](float t) {
    PaintAtPoint(from + (to - from) * t, glm::vec3(0.0f), brush);
    lastT = t;
  });
  // The walk can stop short of the end, so the end gets its own dab unless the last step reached t
  // = 1.
  if (length > 0.0f && lastT < 1.0f) {
    PaintAtPoint(to, glm::vec3(0.0f), brush);
    ++n;
  }
  return n;
}

int PaintableMesh::PaintLineUv(glm::vec2 from, glm::vec2 to, const Brush& brush) {
  int n = 0;
  // The answer is the last texture's count, not a sum over the textures.
  for (PaintableTexture* t : Textures()) n = t->canvas().LineUv(from, to, brush);
  return n;
}

}  // namespace eng

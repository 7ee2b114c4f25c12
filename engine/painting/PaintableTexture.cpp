/*
 * Puts a paint texture into a material slot, sends dabs to its canvas and later hands the material
 * its former texture back. Activate remembers that former texture and binds the new one; until
 * then the paint calls do nothing. Uv dabs go directly to the canvas, while world dabs first pass
 * through a texel map that turns a place on the mesh into weighted texels. That map is kept
 * between dabs and follows the current mesh, submesh and canvas size.
 */
#include "engine/painting/PaintableTexture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/painting/PaintingSystem.h"
#include "engine/painting/TextureOps.h"
#include "engine/render/Renderer.h"

namespace eng {

// The canvas, the bound material, the remembered texture and activated_ start at their defaults,
// so a copy cannot restore a texture into a material it never changed. A new setting has to be
// added to this list, or copies will silently get its default.
PaintableTexture::PaintableTexture(const PaintableTexture& other)
    : ComponentOf(other), materialIndex(other.materialIndex), textureProperty(other.textureProperty),
      width(other.width), height(other.height), clearColor(other.clearColor),
      startFromMaterialTexture(other.startFromMaterialTexture), keepOriginal(other.keepOriginal),
      undoLimit(other.undoLimit), useSharedMaterial(other.useSharedMaterial),
      activateOnEnable(other.activateOnEnable) {}

void PaintableTexture::SetSize(int w, int h) {
  const int cw = std::clamp(w, 1, kMaxSize), ch = std::clamp(h, 1, kMaxSize);
  if (cw != w || ch != h) {
    Debug::LogWarning("PaintableTexture: size " + std::to_string(w) + "x" + std::to_string(h) + " held to " +
                      std::to_string(cw) + "x" + std::to_string(ch));
  }
  width = cw;
  height = ch;
}

void PaintableTexture::OnEnable() {
  if (Runtime* rt = Runtime::TryCurrent()) PaintingSystem::Install(*rt).Add(this);
  if (activateOnEnable) Activate();
}

std::shared_ptr<Mesh> PaintableTexture::CurrentMesh() const {
  Renderer* renderer = gameObject() ? gameObject()->GetComponent<Renderer>() : nullptr;
  return renderer ? renderer->RenderMesh() : nullptr;
}

int PaintableTexture::submesh() const {
  auto mesh = CurrentMesh();
  if (!mesh || mesh->subMeshCount() == 0) return -1;
  // Clamping keeps surplus slots on the last submesh: materialIndex 3 with two submeshes gives 1.
  return std::clamp(materialIndex, 0, mesh->subMeshCount() - 1);
}

void PaintableTexture::Activate() {
  SetSize(width, height);
  const std::string who = gameObject() ? "\"" + gameObject()->name() + "\"" : "(no object)";
  // Matching size means the paint stays and nothing below runs, so a changed undoLimit, for
  // example, is not picked up here.
  if (activated_ && texture() && texture()->width() == width && texture()->height() == height) return;

  Renderer* renderer = gameObject() ? gameObject()->GetComponent<Renderer>() : nullptr;
  std::shared_ptr<Material> material;
  if (!renderer) {
    Debug::LogWarning("PaintableTexture on " + who + ": no renderer; the paint is kept but not shown");
  } else if (materialIndex < 0 || materialIndex >= static_cast<int>(renderer->sharedMaterials().size())) {
    Debug::LogWarning("PaintableTexture on " + who + ": no material slot " + std::to_string(materialIndex) +
                      "; the paint is kept but not shown");
  } else {
    material = useSharedMaterial ? renderer->sharedMaterials()[static_cast<std::size_t>(materialIndex)]
                                 : renderer->materials()[static_cast<std::size_t>(materialIndex)];
  }

  // A new size while active: the material keeps its true original, not our old paint.
  if (!activated_) previous_ = material ? material->GetTexture(textureProperty) : nullptr;
  auto tex = std::make_shared<Texture>(width, height, clearColor);
  tex->wrap = Texture::Wrap::Clamp;
  // After a resize this starts from the remembered original, scaled to the new size, and not from
  // the paint laid so far.
  if (startFromMaterialTexture && previous_) TextureOps::Blit(*previous_, *tex, BlendMode::Replace, 1.0f, false);
  canvas_.SetTexture(tex);
  canvas_.SetUndoLimit(undoLimit);
  // Has to follow the blit and SetTexture, so that the picture kept for Reset is the finished
  // starting picture of the new texture.
  if (keepOriginal) canvas_.KeepOriginal();
  if (material) material->SetTexture(textureProperty, tex);
  material_ = material;
  activated_ = true;
  if (Runtime* rt = Runtime::TryCurrent()) PaintingSystem::Install(*rt).Add(this);
}

void PaintableTexture::Deactivate() {
  if (!activated_) return;
  // The restore writes to the property named now, so textureProperty must stay the same from
  // Activate to here. previous_ may be null, which puts the property back to having no texture.
  if (material_) material_->SetTexture(textureProperty, previous_);
  canvas_.SetTexture(nullptr);
  material_.reset();
  previous_.reset();
  activated_ = false;
}

void PaintableTexture::PaintUv(glm::vec2 uv, const Brush& brush) {
  if (activated_) canvas_.DabUv(uv, brush);
}

const TexelMap* PaintableTexture::MapForCurrentMesh() {
  auto mesh = CurrentMesh();
  if (!mesh) return nullptr;
  // The inner max keeps the upper bound at 0 for a mesh without submeshes; a bound of -1 would lie
  // below the lower one, which std::clamp does not allow.
  const int sub = std::clamp(materialIndex, 0, std::max(0, mesh->subMeshCount() - 1));
  if (!texelMap_.Matches(mesh, sub, canvas_.width(), canvas_.height())) {
    texelMap_.Build(mesh, sub, canvas_.width(), canvas_.height());
  }
  return &texelMap_;
}

void PaintableTexture::PaintWorld(const WorldDab& dab, const Brush& brush) {
  if (!activated_ || !gameObject()) return;
  const TexelMap* map = MapForCurrentMesh();
  if (!map) return;
  // The list is a member so its memory is reused from dab to dab; it must be emptied first, or
  // texels of the previous dab would be painted again.
  gathered_.clear();
  map->Gather(dab, brush, gameObject()->transform().localToWorldMatrix(), gathered_);
  canvas_.DabTexels(gathered_, brush);
}

void PaintableTexture::Reset() {
  if (!activated_) return;
  canvas_.ResetToOriginal(clearColor);
}

std::shared_ptr<Texture> PaintableTexture::IslandMask() {
  const TexelMap* map = activated_ ? MapForCurrentMesh() : nullptr;
  // With no map to consult, the mask is all white, which counts every texel as covered. The max
  // keeps each side at 1 or more.
  if (!map) return std::make_shared<Texture>(std::max(1, canvas_.width()), std::max(1, canvas_.height()), Color(1, 1, 1, 1));
  return map->IslandMask();
}

}  // namespace eng

#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"

namespace eng {

// The copy owns nothing, so its first material() call clones instead of changing the source's
// material. renderSlot_ is left to its default: a new, unlisted slot.
Renderer::Renderer(const Renderer& other)
    : Component(other), sortingOrder(other.sortingOrder), materials_(other.materials_),
      owned_(other.materials_.size(), false) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
  if (materials_.empty()) return nullptr;
  if (!owned_[0] && materials_[0]) {
    materials_[0] = std::make_shared<Material>(*materials_[0]);
    owned_[0] = true;
  }
  return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // Must follow the call above, which clears the mark; material() then returns this very object,
  // not a clone.
  owned_[0] = true;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (!owned_[i] && materials_[i]) {
      materials_[i] = std::make_shared<Material>(*materials_[i]);
      owned_[i] = true;
    }
  }
  return materials_;
}

void Renderer::OnEnable() { RenderRegistry::Of(runtime()).renderers.Add(this, renderSlot_); }
void Renderer::OnDisable() { renderSlot_.Leave(); }

bool Renderer::IsVisible() const {
  return enabled() && !isDestroying() && gameObject() && gameObject()->activeInHierarchy();
}

Bounds Renderer::worldBounds() {
  auto mesh = RenderMesh();
  Bounds out;
  const glm::mat4 m = gameObject()->transform().localToWorldMatrix();
  if (!mesh) {
    out.center = glm::vec3(m[3]);
    return out;
  }
  return TransformBounds(mesh->bounds, m);
}

}  // namespace eng

#pragma once
// What every drawable component shares: its materials (one per submesh slot) and visibility.
//
// sharedMaterials are the materials as set in the scene, possibly shared with other objects;
// material()/materials() first give this renderer its own copies (so a colour change touches
// only this object), the way games expect "the object's own material" to behave.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"

namespace eng {

class Mesh;

class Renderer : public Component {
 public:
  Renderer() = default;
  // A copy shares the source's materials; own copies are made again on demand.
  Renderer(const Renderer& other);

  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // The first slot's own material (made on first use).
  std::shared_ptr<Material> material();
  void SetMaterial(std::shared_ptr<Material> material);
  // Every slot's own material.
  const std::vector<std::shared_ptr<Material>>& materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }

  // Drawn only when the object is active and this component is enabled.
  bool IsVisible() const;
  // The mesh to draw this frame (skinned renderers morph first); null: nothing to draw.
  virtual std::shared_ptr<Mesh> RenderMesh() = 0;
  // World-space bounds of what is drawn (for sorting blended draws).
  Bounds worldBounds();

  int sortingOrder = 0;

  // Listed for the renderer while enabled on an active object.
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // slot holds a copy made for this renderer
  RenderSlot renderSlot_;
};

}  // namespace eng

#pragma once
// A paint texture on one material slot of the renderer on this object: set its size, Activate()
// it (it replaces the texture in `textureProperty`), paint into it, Reset() it to how it began.
// Painting from many painters in one frame uploads once, at the end of the frame.
//
//   auto* paint = plate->AddComponent<eng::PaintableTexture>();
//   paint->SetSize(512, 512);
//   paint->Activate();
//   paint->PaintUv({0.5f, 0.5f}, brush);
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/painting/PaintCanvas.h"
#include "engine/painting/TexelMap.h"
#include "engine/render/Material.h"

namespace eng {

class Renderer;

class PaintableTexture : public ComponentOf<PaintableTexture> {
 public:
  static constexpr int kMaxSize = 4096;

  PaintableTexture() = default;
  // A copy carries the settings, not the paint (it activates a texture of its own).
  PaintableTexture(const PaintableTexture& other);

  int materialIndex = 0;
  std::string textureProperty = "_MainTex";
  int width = 512;
  int height = 512;
  Color clearColor{0.0f, 0.0f, 0.0f, 0.0f};
  // Start from the picture the material already shows in that property (scaled to the size).
  bool startFromMaterialTexture = false;
  // Remember the starting picture for Reset().
  bool keepOriginal = true;
  // Whole-picture undo points kept (0: no undo).
  int undoLimit = 0;
  // Paint the shared material (every object using it shows the paint) instead of this
  // renderer's own copy.
  bool useSharedMaterial = false;
  // Activate when the object becomes active.
  bool activateOnEnable = false;

  // Takes effect at the next Activate (sizes are held to 1..kMaxSize).
  void SetSize(int w, int h);
  // Creates the paint texture and puts it into the material. Activating again with the same
  // size keeps the paint; a new size starts a new texture.
  void Activate();
  // Gives the material back the texture it had before.
  void Deactivate();
  bool activated() const { return activated_; }

  PaintCanvas& canvas() { return canvas_; }
  const PaintCanvas& canvas() const { return canvas_; }
  std::shared_ptr<Texture> texture() const { return canvas_.texture(); }
  std::shared_ptr<Material> material() const { return material_; }
  // The submesh this slot draws (extra slots draw the last submesh again); -1 without a mesh.
  int submesh() const;

  // Painting.
  void PaintUv(glm::vec2 uv, const Brush& brush);
  // A world-space dab on the mesh (brush.radius in world units whatever its space).
  void PaintWorld(const WorldDab& dab, const Brush& brush);
  void Reset();
  void SaveUndoPoint() { canvas_.SaveUndoPoint(); }
  void ArmUndoPoint() { canvas_.ArmUndoPoint(); }
  bool Undo() { return canvas_.Undo(); }

  // Coverage of the mesh's uv islands: alpha 1 where the mesh uses the texture.
  std::shared_ptr<Texture> IslandMask();

  void OnEnable() override;

 private:
  std::shared_ptr<Mesh> CurrentMesh() const;
  const TexelMap* MapForCurrentMesh();

  PaintCanvas canvas_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<Texture> previous_;
  bool activated_ = false;
  TexelMap texelMap_;
  std::vector<TexelWeight> gathered_;
};

}  // namespace eng

#pragma once
// The nail that takes the polish: sizes and activates its paint texture when a pass starts (a new
// pass starts from a clean nail in its polish look), keeps an undo point per stroke and takes the
// last stroke back when asked.
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class Material;
class PaintableMesh;
class PaintableTexture;
class Renderer;
}  // namespace eng

class PaintableNailView : public eng::ComponentOf<PaintableNailView> {
 public:
  eng::Ref<eng::PaintableMesh> _core;
  eng::Ref<eng::PaintableTexture> _texture;
  // The wet polish look the nail wears while painting (the reveal swaps it for its own).
  std::shared_ptr<eng::Material> polishMaterial;
  // Strokes kept for undo.
  int undoStrokes = 16;

  void Awake() override;
  void OnDisable() override;

 private:
  void OnPaintingTexture(int size);
  void OnPaintingStart();
  void OnStrokeUndoPoint();
  void OnUndoStroke();

  eng::Ref<eng::Renderer> renderer_;
};

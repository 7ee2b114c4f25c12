#pragma once
// Keeps the list of paintable meshes the painters aim at, and once a frame (after LateUpdate)
// tells the renderer about every paint texture that changed: one upload per texture per frame
// however many dabs landed. Adds itself to the World when the first paintable is enabled.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

class PaintableMesh;
class PaintableTexture;
class Runtime;

class PaintingSystem : public FrameSystem {
 public:
  static PaintingSystem& Install(Runtime& runtime);

  void Add(PaintableMesh* mesh);
  void Add(PaintableTexture* texture);
  // Paintable meshes active and enabled now.
  std::vector<PaintableMesh*> LiveMeshes();

  void PostLateUpdate() override;
  // Textures told to upload at the end of the last frame.
  int lastFlushCount() const { return lastFlushCount_; }

 private:
  std::vector<Handle<PaintableMesh>> meshes_;
  std::vector<Handle<PaintableTexture>> textures_;
  int lastFlushCount_ = 0;
};

}  // namespace eng

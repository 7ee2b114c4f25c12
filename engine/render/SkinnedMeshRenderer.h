#pragma once
// A mesh with blend shapes whose weights (0..100 each) game code sets every frame. The morph is
// done on the CPU into a working copy of the mesh when a weight or the shared mesh changes.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class SkinnedMeshRenderer : public ComponentOf<SkinnedMeshRenderer, Renderer> {
 public:
  SkinnedMeshRenderer() = default;
  // A copy keeps the weights but morphs into a working mesh of its own.
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

  std::shared_ptr<Mesh> sharedMesh() const { return sharedMesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  // Out-of-range indices are ignored (one warning per renderer); weights are clamped to 0..100.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(std::string_view shapeName) const;
  void SetBlendShapeWeight(std::string_view shapeName, float weight);
  int blendShapeCount() const;

  // The morphed mesh for this frame (the shared mesh itself while every weight is 0).
  std::shared_ptr<Mesh> RenderMesh() override;
  // Writes the current morphed shape into `out` (vertices, normals, tangents, uvs, triangles).
  void BakeMesh(Mesh& out);

 private:
  void Morph();
  void WarnIndex(int index) const;

  std::shared_ptr<Mesh> sharedMesh_;
  std::shared_ptr<Mesh> working_;
  std::vector<float> weights_;
  std::uint64_t weightsVersion_ = 1;
  std::uint64_t morphedWeights_ = 0;
  std::uint64_t morphedMeshVersion_ = 0;
  mutable bool warned_ = false;
};

}  // namespace eng

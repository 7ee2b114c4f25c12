#pragma once
// Draws a mesh with one material per submesh slot. Extra materials beyond the submesh count
// draw the last submesh again (how a colour layer is laid over an object's base material).
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public ComponentOf<MeshRenderer, Renderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : mesh(std::move(m)) {
    SetSharedMaterial(std::move(mat));
  }

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Mesh> RenderMesh() override { return mesh; }
};

}  // namespace eng

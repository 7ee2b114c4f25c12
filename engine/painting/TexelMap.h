#pragma once
// Where every texel of a paint texture sits on its mesh: the texture is laid over the mesh's
// uv layout once, and each covered texel remembers its point and normal in the mesh's own
// space. A world-space brush then paints exactly the texels inside its sphere (seams, curvature
// and stretched uvs come out right), found through a coarse grid so a dab looks only nearby.
//
// Texels just outside a uv island (one texel wide) are filled too, with the nearest edge point,
// so filtering at the island border shows no seam.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/painting/FalloffTable.h"
#include "engine/painting/PaintCanvas.h"
#include "engine/render/Mesh.h"

namespace eng {

struct WorldDab {
  glm::vec3 center{0.0f};  // world space
  glm::vec3 normal{0.0f};  // world space; zero: paints every side
};

class TexelMap {
 public:
  // Lays out the triangles of one submesh (all of them when submesh < 0) at width x height.
  void Build(const std::shared_ptr<const Mesh>& mesh, int submesh, int width, int height);
  // Still fits this mesh (same object, unchanged vertices), submesh and size.
  bool Matches(const std::shared_ptr<const Mesh>& mesh, int submesh, int width, int height) const;

  // Texels of a world-space dab of the brush (its radius in world units) on the mesh drawn with
  // localToWorld, with their falloff (or tip) strength. Appends to out.
  void Gather(const WorldDab& dab, const Brush& brush, const glm::mat4& localToWorld,
              std::vector<TexelWeight>& out) const;

  // Texels inside the uv islands (not the border fill).
  int coveredCount() const { return covered_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // A mask of the islands: alpha 1 on covered texels, 0 elsewhere (a coverage mask: "how much
  // of the surface is painted").
  std::shared_ptr<Texture> IslandMask() const;

 private:
  struct Entry {
    glm::vec3 position;
    glm::vec3 normal;
    std::uint32_t index;
  };
  void Rasterize(const Mesh& mesh, int submesh, bool border, std::vector<std::int8_t>& state,
                 std::vector<glm::vec3>& pos, std::vector<glm::vec3>& nrm) const;
  void BuildGrid(const std::vector<std::int8_t>& state, const std::vector<glm::vec3>& pos,
                 const std::vector<glm::vec3>& nrm);

  std::weak_ptr<const Mesh> mesh_;
  std::uint64_t meshVersion_ = 0;
  int submesh_ = -1;
  int width_ = 0, height_ = 0;
  int covered_ = 0;
  std::vector<std::uint8_t> inside_;  // per texel: 1 inside an island
  // Grid over the mesh's box: entries sorted by cell, cellStart_[c]..cellStart_[c+1].
  glm::vec3 gridMin_{0.0f};
  float cellSize_ = 1.0f;
  glm::ivec3 cells_{1};
  std::vector<std::uint32_t> cellStart_;
  std::vector<Entry> entries_;
  mutable FalloffTable falloff_;
};

}  // namespace eng

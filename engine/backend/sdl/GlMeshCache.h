#pragma once
// GL buffers of meshes, uploaded again when a mesh's version changes; buffers of freed meshes
// are deleted by Sweep().
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"

namespace eng {

struct GlMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  struct Range {
    GLsizei first = 0;  // index offset
    GLsizei count = 0;  // 0: submesh not drawable
  };
  std::vector<Range> submeshes;
  // Around the vertices as uploaded (a mesh's own bounds may lag behind code that moves them).
  Bounds bounds;
};

class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // Null for a mesh without vertices. A mesh marked `releaseAfterUpload` gives its arrays up
  // here once its buffers hold them.
  const GlMesh* Get(const std::shared_ptr<Mesh>& mesh);
  void Sweep();
  int uploads() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<Mesh> source;
    std::uint64_t version = ~0ull;
    std::size_t vertexBytes = 0, indexBytes = 0;
    bool warned = false;
    GlMesh gl;
  };
  void Upload(Entry& entry, const Mesh& mesh);
  const GlMesh* Uploaded(const std::shared_ptr<Mesh>& mesh) const;

  std::unordered_map<const Mesh*, Entry> entries_;
  // A vertex as the driver keeps it, 36 bytes where the mesh's own arrays take 64: the position
  // and uv as floats (uvs of tiled floors run well past 1), the normal and tangent as signed
  // 10-bit directions (the tangent's 2-bit w is the bitangent's sign), the colour as half floats.
  struct PackedVertex {
    float position[3];
    std::uint32_t normal;
    float uv[2];
    std::uint16_t color[4];
    std::uint32_t tangent;
  };
  std::vector<PackedVertex> scratch_;
  std::vector<std::uint32_t> indexScratch_;
  int uploads_ = 0;
};

}  // namespace eng

#pragma once
// Triangle mesh data the renderer draws: vertex attributes, several submeshes (one per material
// slot), bounds and blend shapes. Code may rewrite vertices at any time; every change bumps
// `version` so the renderer uploads the mesh again.
//
// Winding: a triangle's front face is the one from which its corners appear clockwise
// (left-handed, y up, +z forward).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Mathf.h"
#include "engine/render/Bounds.h"

namespace eng {

// One morph target: per-vertex offsets applied with weight / 100.
struct BlendShape {
  std::string name;
  std::vector<glm::vec3> deltaVertices;
  std::vector<glm::vec3> deltaNormals;   // empty: normals are not morphed
  std::vector<glm::vec3> deltaTangents;  // empty: tangents are not morphed
};

class Mesh : public Asset {
 public:
  Mesh() = default;
  explicit Mesh(std::string meshName) : name(std::move(meshName)) {}

  std::string name;

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<glm::vec3>& normals() const { return normals_; }
  const std::vector<glm::vec2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<glm::vec4>& tangents() const { return tangents_; }  // w = bitangent sign

  // Replacing an attribute marks the mesh changed.
  void SetVertices(std::vector<glm::vec3> v);
  void SetNormals(std::vector<glm::vec3> n);
  void SetUVs(std::vector<glm::vec2> uv);
  void SetColors(std::vector<Color> c);
  void SetTangents(std::vector<glm::vec4> t);
  // In-place access for deformers that rewrite vertices every frame; call MarkChanged() after.
  std::vector<glm::vec3>& MutableVertices() { return vertices_; }
  std::vector<glm::vec3>& MutableNormals() { return normals_; }
  std::vector<glm::vec4>& MutableTangents() { return tangents_; }
  std::vector<Color>& MutableColors() { return colors_; }

  // Submeshes: index lists of triangles, one per material slot.
  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);
  void SetTriangles(std::vector<std::uint32_t> indices, int submesh = 0);
  const std::vector<std::uint32_t>& GetTriangles(int submesh = 0) const;
  int triangleCount() const;

  Bounds bounds;
  void RecalculateBounds();
  // Smooth normals from the triangles (area weighted).
  void RecalculateNormals();
  // Tangents from uv directions; needs normals and uvs.
  void RecalculateTangents();
  // Drops everything, blend shapes included.
  void Clear();

  // Blend shapes. Delta arrays must match the vertex count; AddBlendShape answers false (and
  // adds nothing) otherwise.
  bool AddBlendShape(BlendShape shape);
  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  int GetBlendShapeIndex(std::string_view shapeName) const;  // -1 when absent
  const BlendShape& GetBlendShape(int index) const { return blendShapes_.at(index); }
  void ClearBlendShapes();

  void MarkChanged() {
    ++version_;
    released_ = false;
  }
  std::uint64_t version() const { return version_; }

  // Set on meshes the game never reads back (furniture, props, rigid body parts): once the
  // renderer holds its own copy it frees the vertex and index arrays here, so a window keeps one
  // copy instead of two. Leave it off wherever code reads the mesh later: painted or deformed
  // nails, colliders, ray picks, skinning sources, meshes copied into others.
  bool releaseAfterUpload = false;
  // Frees the arrays (the bounds and the version stay); setting any attribute or the triangles
  // again makes the mesh whole, and the renderer uploads it anew.
  void ReleaseCpuCopy();
  bool cpuCopyReleased() const { return released_; }

 private:
  std::vector<glm::vec3> vertices_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec2> uv_;
  std::vector<Color> colors_;
  std::vector<glm::vec4> tangents_;
  std::vector<std::vector<std::uint32_t>> submeshes_;
  std::vector<BlendShape> blendShapes_;
  std::uint64_t version_ = 1;
  bool released_ = false;
};

}  // namespace eng

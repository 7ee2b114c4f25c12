#include "engine/render/Mesh.h"

#include <cmath>

namespace eng {

namespace {
template <class T>
void FreeVector(std::vector<T>& v) {
  std::vector<T>().swap(v);
}
}  // namespace

void Mesh::ReleaseCpuCopy() {
  FreeVector(vertices_);
  FreeVector(normals_);
  FreeVector(uv_);
  FreeVector(colors_);
  FreeVector(tangents_);
  for (auto& sub : submeshes_) FreeVector(sub);
  FreeVector(blendShapes_);
  released_ = true;
}

void Mesh::SetVertices(std::vector<glm::vec3> v) {
  vertices_ = std::move(v);
  MarkChanged();
}
void Mesh::SetNormals(std::vector<glm::vec3> n) {
  normals_ = std::move(n);
  MarkChanged();
}
void Mesh::SetUVs(std::vector<glm::vec2> uv) {
  uv_ = std::move(uv);
  MarkChanged();
}
void Mesh::SetColors(std::vector<Color> c) {
  colors_ = std::move(c);
  MarkChanged();
}
void Mesh::SetTangents(std::vector<glm::vec4> t) {
  tangents_ = std::move(t);
  MarkChanged();
}

void Mesh::SetSubMeshCount(int count) {
  // A negative count is taken as 0. Shrinking drops the index lists at the end, growing adds empty
  // ones.
  submeshes_.resize(static_cast<std::size_t>(std::max(0, count)));
  MarkChanged();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int submesh) {
  if (submesh < 0) return;
  // Grows to fit: writing submesh 2 of an empty mesh also creates empty submeshes 0 and 1.
  if (submesh >= subMeshCount()) submeshes_.resize(static_cast<std::size_t>(submesh) + 1);
  indices.resize(indices.size() - indices.size() % 3);  // whole triangles only
  submeshes_[static_cast<std::size_t>(submesh)] = std::move(indices);
  MarkChanged();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int submesh) const {
  static const std::vector<std::uint32_t> kNone;
  if (submesh < 0 || submesh >= subMeshCount()) return kNone;
  return submeshes_[static_cast<std::size_t>(submesh)];
}

int Mesh::triangleCount() const {
  std::size_t n = 0;
  for (auto& s : submeshes_) n += s.size() / 3;
  return static_cast<int>(n);
}

// Fits the box to the vertices, used by a triangle or not. SetVertices does not do this, so call
// it after moving them.
void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds = {};
    return;
  }
  glm::vec3 lo = vertices_[0], hi = vertices_[0];
  for (auto& v : vertices_) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds.SetMinMax(lo, hi);
}

// Sums the face normals at each vertex, then normalises. The cross product's length is twice the
// triangle's area, so larger triangles pull harder without an explicit weight. Smoothing follows
// shared indices: vertices duplicated at a seam are not averaged with each other.
void Mesh::RecalculateNormals() {
  std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
  const auto count = static_cast<std::uint32_t>(vertices_.size());
  for (auto& sub : submeshes_) {
    for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
      std::uint32_t a = sub[i], b = sub[i + 1], c = sub[i + 2];
      // Triangles that point past the vertex array are skipped, as they would read and write out
      // of bounds.
      if (a >= count || b >= count || c >= count) continue;
      // Clockwise front faces: cross(b - a, c - a) points out of the front.
      glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      n[a] += face;
      n[b] += face;
      n[c] += face;
    }
  }
  for (auto& v : n) {
    float len = glm::length(v);
    // Vertices without a usable face, such as unreferenced ones, get straight up instead of a
    // division by zero.
    v = len > 1e-12f ? v / len : glm::vec3(0, 1, 0);
  }
  normals_ = std::move(n);
  MarkChanged();
}

void Mesh::RecalculateTangents() {
  const std::size_t count = vertices_.size();
  // Without one normal and one uv per vertex, the tangents are left untouched.
  if (normals_.size() != count || uv_.size() != count) return;
  std::vector<glm::vec3> tan(count, glm::vec3(0.0f)), bit(count, glm::vec3(0.0f));
  for (auto& sub : submeshes_) {
    for (std::size_t i = 0; i + 2 < sub.size(); i += 3) {
      std::uint32_t a = sub[i], b = sub[i + 1], c = sub[i + 2];
      if (a >= count || b >= count || c >= count) continue;
      glm::vec3 e1 = vertices_[b] - vertices_[a], e2 = vertices_[c] - vertices_[a];
      glm::vec2 d1 = uv_[b] - uv_[a], d2 = uv_[c] - uv_[a];
      // Solves each triangle for the directions in which u and v grow. With e1 = (1,0,0), e2 =
      // (0,1,0), d1 = (1,0) and d2 = (0,1), det is 1, t is (1,0,0) and bt is (0,1,0). A det near
      // zero means the uvs span no area and give no direction.
      float det = d1.x * d2.y - d2.x * d1.y;
      if (std::abs(det) < 1e-12f) continue;
      float r = 1.0f / det;
      glm::vec3 t = (e1 * d2.y - e2 * d1.y) * r;
      glm::vec3 bt = (e2 * d1.x - e1 * d2.x) * r;
      for (auto v : {a, b, c}) {
        tan[v] += t;
        bit[v] += bt;
      }
    }
  }
  tangents_.assign(count, glm::vec4(1, 0, 0, 1));
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec3& n = normals_[i];
    glm::vec3 t = tan[i] - n * glm::dot(n, tan[i]);  // Gram-Schmidt
    float len = glm::length(t);
    if (len < 1e-12f) {
      // No uv direction here: any vector perpendicular to the normal will do.
      t = std::abs(n.x) < 0.9f ? glm::cross(n, glm::vec3(1, 0, 0)) : glm::cross(n, glm::vec3(0, 1, 0));
      len = glm::length(t);
    }
    t /= len;
    // The shaders rebuild the bitangent as cross(n, t) * w.
    float w = glm::dot(glm::cross(n, t), bit[i]) < 0.0f ? -1.0f : 1.0f;
    // Where the uvs are mirrored, the summed bitangent opposes cross(n, t) and w becomes -1.
    tangents_[i] = glm::vec4(t, w);
  }
  MarkChanged();
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  tangents_.clear();
  submeshes_.clear();
  blendShapes_.clear();
  bounds = {};
  // The version goes on rising rather than starting over, so a cleared mesh still counts as
  // changed.
  MarkChanged();
}

// Sizes are checked against the vertices present now, so set the vertices before adding shapes.
bool Mesh::AddBlendShape(BlendShape shape) {
  const std::size_t count = vertices_.size();
  if (shape.deltaVertices.size() != count) return false;
  if (!shape.deltaNormals.empty() && shape.deltaNormals.size() != count) return false;
  if (!shape.deltaTangents.empty() && shape.deltaTangents.size() != count) return false;
  blendShapes_.push_back(std::move(shape));
  MarkChanged();
  return true;
}

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
  for (std::size_t i = 0; i < blendShapes_.size(); ++i) {
    // Names need not be unique; the first match is returned.
    if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
  }
  return -1;
}

void Mesh::ClearBlendShapes() {
  blendShapes_.clear();
  MarkChanged();
}

}  // namespace eng

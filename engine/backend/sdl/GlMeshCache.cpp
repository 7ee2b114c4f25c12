#include "engine/backend/sdl/GlMeshCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include <glm/gtc/packing.hpp>

#include "engine/core/Log.h"

namespace eng {


namespace {

std::uint32_t SignedBits(float v, int bits) {
  const float top = static_cast<float>((1 << (bits - 1)) - 1);
  const auto q = static_cast<std::int32_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * top));
  return static_cast<std::uint32_t>(q) & ((1u << bits) - 1u);
}

// GL_INT_2_10_10_10_REV: x in the low bits, w in the top two.
std::uint32_t PackDirection(glm::vec3 d, float w) {
  return SignedBits(d.x, 10) | SignedBits(d.y, 10) << 10 | SignedBits(d.z, 10) << 20 | SignedBits(w, 2) << 30;
}

glm::vec3 UnitOr(glm::vec3 v, glm::vec3 fallback) {
  const float len = glm::length(v);
  return len > 1e-20f && std::isfinite(len) ? v / len : fallback;
}

void Release(GlMesh& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  GLuint buffers[2] = {m.vbo, m.ibo};
  glDeleteBuffers(2, buffers);
  m = GlMesh{};
}
}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [key, e] : entries_) Release(e.gl);
}

const GlMesh* GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh) return nullptr;
  if (mesh->cpuCopyReleased()) return Uploaded(mesh);
  if (mesh->vertexCount() == 0) return nullptr;
  Entry& e = entries_[mesh.get()];
  if (e.source.expired() || e.source.lock() != mesh) {
    e.source = mesh;
    e.version = ~0ull;
  }
  if (e.version != mesh->version()) Upload(e, *mesh);
  if (mesh->releaseAfterUpload) mesh->ReleaseCpuCopy();
  return &e.gl;
}

// A mesh whose arrays are gone draws from what was uploaded while they were there.
const GlMesh* GlMeshCache::Uploaded(const std::shared_ptr<Mesh>& mesh) const {
  auto it = entries_.find(mesh.get());
  if (it == entries_.end() || it->second.source.lock() != mesh || it->second.version != mesh->version()) return nullptr;
  return &it->second.gl;
}

void GlMeshCache::Upload(Entry& e, const Mesh& mesh) {
  static_assert(sizeof(PackedVertex) == 36, "the attribute offsets below assume no padding");
  const std::size_t n = static_cast<std::size_t>(mesh.vertexCount());
  // Missing or short attributes get neutral values, so half-built meshes still draw.
  const auto& pos = mesh.vertices();
  const auto& nrm = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& col = mesh.colors();
  const auto& tan = mesh.tangents();
  scratch_.resize(n);
  glm::vec3 lo(pos[0]), hi(pos[0]);
  for (std::size_t i = 0; i < n; ++i) {
    PackedVertex& v = scratch_[i];
    const glm::vec3 p = pos[i];
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
    const glm::vec3 no = UnitOr(i < nrm.size() ? nrm[i] : glm::vec3(0, 1, 0), glm::vec3(0, 1, 0));
    const glm::vec2 t = i < uv.size() ? uv[i] : glm::vec2(0.0f);
    const glm::vec4 c = i < col.size() ? glm::vec4(col[i]) : glm::vec4(1.0f);
    const glm::vec4 ta = i < tan.size() ? tan[i] : glm::vec4(1, 0, 0, 1);
    v.position[0] = p.x;
    v.position[1] = p.y;
    v.position[2] = p.z;
    v.normal = PackDirection(no, 0.0f);
    v.uv[0] = t.x;
    v.uv[1] = t.y;
    const std::uint64_t half = glm::packHalf4x16(c);
    std::memcpy(v.color, &half, sizeof(v.color));
    v.tangent = PackDirection(UnitOr(glm::vec3(ta), glm::vec3(1, 0, 0)), ta.w < 0.0f ? -1.0f : 1.0f);
  }
  e.gl.bounds.SetMinMax(lo, hi);
  indexScratch_.clear();
  e.gl.submeshes.assign(static_cast<std::size_t>(mesh.subMeshCount()), {});
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tri = mesh.GetTriangles(s);
    bool inRange = true;
    for (auto idx : tri) {
      if (idx >= n) {
        inRange = false;
        break;
      }
    }
    if (!inRange) {
      if (e.warned) continue;
      e.warned = true;
      Debug::LogWarning("Mesh " + mesh.name + ": submesh " + std::to_string(s) + " points past its " +
                        std::to_string(n) + " vertices; it is not drawn");
      continue;
    }
    e.gl.submeshes[static_cast<std::size_t>(s)] = {static_cast<GLsizei>(indexScratch_.size()), static_cast<GLsizei>(tri.size())};
    indexScratch_.insert(indexScratch_.end(), tri.begin(), tri.end());
  }

  if (!e.gl.vao) {
    glGenVertexArrays(1, &e.gl.vao);
    glGenBuffers(1, &e.gl.vbo);
    glGenBuffers(1, &e.gl.ibo);
    glBindVertexArray(e.gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gl.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gl.ibo);
    struct Attribute {
      GLint size;
      GLenum type;
      GLboolean normalized;
      std::size_t offset;
    };
    const Attribute attributes[5] = {
        {3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, position)},
        {4, GL_INT_2_10_10_10_REV, GL_TRUE, offsetof(PackedVertex, normal)},
        {2, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, uv)},
        {4, GL_HALF_FLOAT, GL_FALSE, offsetof(PackedVertex, color)},
        {4, GL_INT_2_10_10_10_REV, GL_TRUE, offsetof(PackedVertex, tangent)},
    };
    for (GLuint a = 0; a < 5; ++a) {
      const Attribute& at = attributes[a];
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, at.size, at.type, at.normalized, sizeof(PackedVertex), reinterpret_cast<void*>(at.offset));
    }
  } else {
    glBindVertexArray(e.gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gl.vbo);
  }
  const std::size_t vbytes = scratch_.size() * sizeof(PackedVertex);
  const std::size_t ibytes = indexScratch_.size() * sizeof(std::uint32_t);
  // Same sizes (a deformed mesh): rewrite in place.
  if (vbytes == e.vertexBytes) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), scratch_.data());
  } else {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), scratch_.data(), GL_DYNAMIC_DRAW);
    e.vertexBytes = vbytes;
  }
  if (ibytes == e.indexBytes && ibytes > 0) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indexScratch_.data());
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), indexScratch_.data(), GL_STATIC_DRAW);
    e.indexBytes = ibytes;
  }
  glBindVertexArray(0);
  e.version = mesh.version();
  ++uploads_;
}

void GlMeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      Release(it->second.gl);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng

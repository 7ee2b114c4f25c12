#include "engine/backend/sdl/GlMeshCache.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr int kFloatsPerVertex = 16;  // position 3, normal 3, uv 2, colour 4, tangent 4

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
  const std::size_t n = static_cast<std::size_t>(mesh.vertexCount());
  // Missing or short attributes get neutral values, so half-built meshes still draw.
  const auto& pos = mesh.vertices();
  const auto& nrm = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& col = mesh.colors();
  const auto& tan = mesh.tangents();
  scratch_.resize(n * kFloatsPerVertex);
  glm::vec3 lo(pos[0]), hi(pos[0]);
  for (std::size_t i = 0; i < n; ++i) {
    float* v = &scratch_[i * kFloatsPerVertex];
    glm::vec3 p = pos[i];
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
    glm::vec3 no = i < nrm.size() ? nrm[i] : glm::vec3(0, 1, 0);
    glm::vec2 t = i < uv.size() ? uv[i] : glm::vec2(0.0f);
    glm::vec4 c = i < col.size() ? col[i] : glm::vec4(1.0f);
    glm::vec4 ta = i < tan.size() ? tan[i] : glm::vec4(1, 0, 0, 1);
    const float all[kFloatsPerVertex] = {p.x, p.y, p.z, no.x, no.y, no.z, t.x, t.y, c.r, c.g, c.b, c.a, ta.x, ta.y, ta.z, ta.w};
    std::copy(all, all + kFloatsPerVertex, v);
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
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[5] = {3, 3, 2, 4, 4};
    std::size_t offset = 0;
    for (GLuint a = 0; a < 5; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
      offset += static_cast<std::size_t>(sizes[a]);
    }
  } else {
    glBindVertexArray(e.gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gl.vbo);
  }
  const std::size_t vbytes = scratch_.size() * sizeof(float);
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

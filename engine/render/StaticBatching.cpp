#include "engine/render/StaticBatching.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"

namespace eng {

namespace {

// One renderer to merge: its mesh drawn with one material per submesh, where it stands in the
// root's space.
struct Source {
  MeshRenderer* renderer;
  glm::mat4 toRoot;
};

struct Group {
  const Material* look;  // the first source's material of this slot
  const ShaderInfo* shader;
  int layer;
  int sortingOrder;
  std::vector<std::pair<const Source*, int>> parts;  // source and submesh
};

const ShaderInfo& ShaderOf(const Material& material) {
  const ShaderInfo* shader = ShaderLibrary::Find(material.shaderName());
  return shader ? *shader : ShaderLibrary::Default();
}

bool Batchable(const Material* material) {
  if (!material) return false;
  const ShaderInfo& shader = ShaderOf(*material);
  return shader.blend == ShaderBlend::Opaque && material->renderQueue() < 2500 && shader.vertexSource.empty();
}

bool Batchable(MeshRenderer& renderer) {
  const std::shared_ptr<Mesh>& mesh = renderer.mesh;
  if (!renderer.enabled() || !mesh || mesh->vertexCount() == 0 || mesh->subMeshCount() == 0) return false;
  const auto& materials = renderer.sharedMaterials();
  // Extra materials lay a layer over the last submesh at the same depth; their order matters.
  if (materials.empty() || static_cast<int>(materials.size()) > mesh->subMeshCount()) return false;
  return std::all_of(materials.begin(), materials.end(), [](const auto& m) { return Batchable(m.get()); });
}

// Objects that only draw, switched on, with nothing under them that moves or toggles.
void Collect(GameObject& object, const glm::mat4& toRoot, bool isRoot, std::vector<Source>& out) {
  if (!isRoot) {
    if (!object.activeSelf()) return;
    for (const auto& c : object.components()) {
      if (!dynamic_cast<MeshRenderer*>(c.get())) return;
    }
    for (auto* r : object.GetComponents<MeshRenderer>()) {
      if (Batchable(*r)) out.push_back({r, toRoot});
    }
  }
  for (Transform* child : object.transform().children()) {
    Collect(*child->gameObject(), toRoot * child->localMatrix(), false, out);
  }
}

template <class Map>
bool SameValues(const Map& a, const Map& b, const std::string& skip) {
  auto ia = a.begin(), ib = b.begin();
  for (;;) {
    while (ia != a.end() && ia->first == skip) ++ia;
    while (ib != b.end() && ib->first == skip) ++ib;
    if (ia == a.end() || ib == b.end()) return ia == a.end() && ib == b.end();
    if (ia->first != ib->first || !(ia->second == ib->second)) return false;
    ++ia;
    ++ib;
  }
}

bool SameTextures(const Material& a, const Material& b, const ShaderInfo& shader) {
  const auto& ta = a.textures();
  const auto& tb = b.textures();
  if (ta.size() != tb.size()) return false;
  for (auto ia = ta.begin(), ib = tb.begin(); ia != ta.end(); ++ia, ++ib) {
    if (ia->first != ib->first || ia->second.texture != ib->second.texture || ia->second.scale != ib->second.scale ||
        ia->second.offset != ib->second.offset) {
      return false;
    }
  }
  for (const ShaderSampler& s : shader.samplers) {
    if (s.source == ShaderSampler::Source::ColorArray && a.GetColorArrayTexture(s.name) != b.GetColorArrayTexture(s.name)) {
      return false;
    }
  }
  return true;
}

// Two materials that draw alike, but for the shader's tint (baked into the vertices).
bool SameLook(const Material& a, const Material& b) {
  if (&a == &b) return true;
  if (a.shaderName() != b.shaderName() || a.renderQueue() != b.renderQueue() || a.keywords() != b.keywords()) return false;
  const ShaderInfo& shader = ShaderOf(a);
  return SameValues(a.floats(), b.floats(), "") && SameValues(a.colors(), b.colors(), shader.tintProperty) &&
         SameValues(a.vectors(), b.vectors(), "") && SameTextures(a, b, shader);
}

std::vector<Group> GroupByLook(const std::vector<Source>& sources) {
  std::vector<Group> groups;
  for (const Source& source : sources) {
    const GameObject& object = *source.renderer->gameObject();
    const auto& materials = source.renderer->sharedMaterials();
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
      const Material& material = *materials[slot];
      auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
        return g.layer == object.layer && g.sortingOrder == source.renderer->sortingOrder && SameLook(*g.look, material);
      });
      if (it == groups.end()) {
        groups.push_back({&material, &ShaderOf(material), object.layer, source.renderer->sortingOrder, {}});
        it = groups.end() - 1;
      }
      it->parts.push_back({&source, static_cast<int>(slot)});
    }
  }
  return groups;
}

// Accumulates submeshes baked into the root's space, with the attributes the renderer would
// have given a mesh that lacks them.
class MergedMesh {
 public:
  void Add(const Mesh& mesh, int submesh, const glm::mat4& toRoot, const Color& tint) {
    const glm::mat3 linear(toRoot);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const float handedness = glm::determinant(linear) < 0.0f ? -1.0f : 1.0f;
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& c = mesh.colors();
    const auto& t = mesh.tangents();
    // Only the vertices this submesh uses, each once.
    remap_.assign(v.size(), kUnused);
    const auto& triangles = mesh.GetTriangles(submesh);
    std::vector<std::uint32_t> indices;
    indices.reserve(triangles.size());
    for (std::uint32_t i : triangles) {
      if (i >= v.size()) return;  // a broken submesh is not drawn by the renderer either
      if (remap_[i] == kUnused) {
        remap_[i] = static_cast<std::uint32_t>(vertices_.size());
        vertices_.push_back(glm::vec3(toRoot * glm::vec4(v[i], 1.0f)));
        const glm::vec3 normal = normalMatrix * (i < n.size() ? n[i] : glm::vec3(0, 1, 0));
        normals_.push_back(glm::dot(normal, normal) > 0.0f ? glm::normalize(normal) : normal);
        uv_.push_back(i < uv.size() ? uv[i] : glm::vec2(0.0f));
        const Color color = i < c.size() ? c[i] : Color(1.0f);
        colors_.push_back(Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a));
        const glm::vec4 tangent = i < t.size() ? t[i] : glm::vec4(1, 0, 0, 1);
        tangents_.push_back(glm::vec4(linear * glm::vec3(tangent), tangent.w * handedness));
      }
      indices.push_back(remap_[i]);
    }
    // A mirrored part keeps the triangles' front faces towards the outside.
    if (handedness < 0.0f) {
      for (std::size_t k = 0; k + 2 < indices.size(); k += 3) std::swap(indices[k + 1], indices[k + 2]);
    }
    indices_.insert(indices_.end(), indices.begin(), indices.end());
  }

  std::shared_ptr<Mesh> Build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(vertices_));
    mesh->SetNormals(std::move(normals_));
    mesh->SetUVs(std::move(uv_));
    mesh->SetColors(std::move(colors_));
    mesh->SetTangents(std::move(tangents_));
    mesh->SetTriangles(std::move(indices_));
    mesh->RecalculateBounds();
    return mesh;
  }

 private:
  static constexpr std::uint32_t kUnused = ~0u;
  std::vector<glm::vec3> vertices_, normals_;
  std::vector<glm::vec2> uv_;
  std::vector<Color> colors_;
  std::vector<glm::vec4> tangents_;
  std::vector<std::uint32_t> indices_;
  std::vector<std::uint32_t> remap_;
};

}  // namespace

StaticBatchResult StaticBatching::Combine(GameObject& root) { return Combine(root, {&root}); }

StaticBatchResult StaticBatching::Combine(GameObject& root, const std::vector<GameObject*>& parts) {
  std::vector<Source> sources;
  const glm::mat4 worldToRoot = root.transform().worldToLocalMatrix();
  for (GameObject* part : parts) {
    if (part) Collect(*part, part == &root ? glm::mat4(1.0f) : worldToRoot * part->transform().localToWorldMatrix(), true, sources);
  }
  const std::vector<Group> groups = GroupByLook(sources);
  StaticBatchResult result;
  std::vector<MeshRenderer*> merged;
  for (const Group& group : groups) {
    // A look of one renderer gains nothing, unless that renderer's other slots are batched:
    // every slot of a merged renderer must be drawn by a batch.
    if (group.parts.size() < 2 && group.parts[0].first->renderer->sharedMaterials().size() < 2) continue;
    const std::string& tintName = group.shader->tintProperty;
    MergedMesh builder;
    for (const auto& [source, slot] : group.parts) {
      const Material& material = *source->renderer->sharedMaterials()[static_cast<std::size_t>(slot)];
      const Color tint = tintName.empty() ? Color(1.0f) : material.GetColor(tintName);
      builder.Add(*source->renderer->mesh, slot, source->toRoot, tint);
      merged.push_back(source->renderer);
    }
    auto look = std::make_shared<Material>(*group.look);
    if (!tintName.empty()) look->SetColor(tintName, Color(1.0f));
    const std::string name = "Static Batch " + std::to_string(++result.batches);
    auto* batch = root.CreateChild(name);
    batch->layer = group.layer;
    auto* renderer = batch->AddComponent<MeshRenderer>(builder.Build(root.name() + " " + name), look);
    renderer->sortingOrder = group.sortingOrder;
  }
  // Every slot of these is drawn by a batch now.
  std::sort(merged.begin(), merged.end());
  merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
  result.merged = static_cast<int>(merged.size());
  for (MeshRenderer* r : merged) r->gameObject()->Detach(r);
  return result;
}

}  // namespace eng

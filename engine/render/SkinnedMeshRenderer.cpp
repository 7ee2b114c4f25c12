/*
 * Blends weighted shape offsets into a private copy of the shared mesh and redoes that work only
 * when an input changed. Weight changes raise weightsVersion_ and the shared mesh carries its own
 * version; RenderMesh compares both with the values stored by the last Morph. While no weight is
 * above 0 the shared mesh is handed out directly and no morph runs. BakeMesh takes its data
 * through RenderMesh, so it writes the same shape that would be drawn.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace eng {

// The working mesh and version stamps keep their defaults, so two renderers don't write into one
// morphed mesh.
SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : ComponentOf(other), sharedMesh_(other.sharedMesh_), weights_(other.weights_) {}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  sharedMesh_ = std::move(mesh);
  working_.reset();
  // Weights stay with their index, not their shape name: surplus entries are cut and added ones
  // start at 0.
  weights_.resize(static_cast<std::size_t>(blendShapeCount()), 0.0f);
  ++weightsVersion_;
}

int SkinnedMeshRenderer::blendShapeCount() const { return sharedMesh_ ? sharedMesh_->blendShapeCount() : 0; }

void SkinnedMeshRenderer::WarnIndex(int index) const {
  if (warned_) return;
  // One flag covers all indices and is not cleared by a new mesh, so a bad index used every frame
  // logs once.
  warned_ = true;
  Debug::LogWarning("Blend shape index " + std::to_string(index) + " out of range on " +
                    (gameObject() ? name() : std::string("a skinned mesh")) + " (" +
                    std::to_string(blendShapeCount()) + " shapes)");
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || index >= blendShapeCount()) {
    WarnIndex(index);
    return 0.0f;
  }
  // The mesh may have gained shapes since the weights were sized; a missing entry reads as 0.
  return static_cast<std::size_t>(index) < weights_.size() ? weights_[static_cast<std::size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= blendShapeCount()) {
    WarnIndex(index);
    return;
  }
  if (weights_.size() < static_cast<std::size_t>(blendShapeCount())) weights_.resize(static_cast<std::size_t>(blendShapeCount()), 0.0f);
  weight = std::clamp(weight, 0.0f, 100.0f);
  float& slot = weights_[static_cast<std::size_t>(index)];
  // Only a real change raises the version, so setting equal weights every frame costs no morph.
  // With 100 stored, setting 120 clamps to 100 and changes nothing.
  if (slot != weight) {
    slot = weight;
    ++weightsVersion_;
  }
}

float SkinnedMeshRenderer::GetBlendShapeWeight(std::string_view shapeName) const {
  // Without a mesh, -1 fails the range check and takes the same warning path.
  return GetBlendShapeWeight(sharedMesh_ ? sharedMesh_->GetBlendShapeIndex(shapeName) : -1);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view shapeName, float weight) {
  SetBlendShapeWeight(sharedMesh_ ? sharedMesh_->GetBlendShapeIndex(shapeName) : -1, weight);
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::RenderMesh() {
  if (!sharedMesh_) return nullptr;
  const bool anyWeight = std::any_of(weights_.begin(), weights_.end(), [](float w) { return w > 0.0f; });
  // This is the shared object itself, so writing to the result would affect its other users too.
  if (!anyWeight) return sharedMesh_;
  if (!working_ || morphedWeights_ != weightsVersion_ || morphedMeshVersion_ != sharedMesh_->version()) Morph();
  return working_;
}

void SkinnedMeshRenderer::Morph() {
  const Mesh& base = *sharedMesh_;
  if (!working_) working_ = std::make_shared<Mesh>(base.name + " (morphed)");
  Mesh& out = *working_;
  // Topology and the attributes morphs leave alone follow the shared mesh when it changed.
  if (morphedMeshVersion_ != base.version()) {
    out.SetUVs(base.uv());
    out.SetColors(base.colors());
    out.SetSubMeshCount(base.subMeshCount());
    for (int s = 0; s < base.subMeshCount(); ++s) out.SetTriangles(base.GetTriangles(s), s);
  }
  auto& v = out.MutableVertices();
  auto& n = out.MutableNormals();
  auto& t = out.MutableTangents();
  // Each morph starts again from the base data; adding to the previous result would pile up
  // offsets.
  v = base.vertices();
  n = base.normals();
  t = base.tangents();
  const std::size_t count = v.size();
  const bool morphNormals = n.size() == count;
  const bool morphTangents = t.size() == count;
  bool normalsTouched = false;
  for (int i = 0; i < base.blendShapeCount() && static_cast<std::size_t>(i) < weights_.size(); ++i) {
    // A weight of 25 gives 0.25, so an offset of 2 moves the vertex by 0.5.
    const float w = weights_[static_cast<std::size_t>(i)] / 100.0f;
    if (w <= 0.0f) continue;
    const BlendShape& shape = base.GetBlendShape(i);
    if (shape.deltaVertices.size() != count) continue;  // the mesh was edited after the shape was added
    for (std::size_t k = 0; k < count; ++k) v[k] += shape.deltaVertices[k] * w;
    if (morphNormals && shape.deltaNormals.size() == count) {
      for (std::size_t k = 0; k < count; ++k) n[k] += shape.deltaNormals[k] * w;
      normalsTouched = true;
    }
    if (morphTangents && shape.deltaTangents.size() == count) {
      // The fourth component, by convention the handedness sign, must not change, hence the added
      // 0.
      for (std::size_t k = 0; k < count; ++k) t[k] += glm::vec4(shape.deltaTangents[k] * w, 0.0f);
    }
  }
  if (normalsTouched) {
    for (auto& x : n) {
      float len = glm::length(x);
      // Adding offsets changes a normal's length. One that cancelled out to nearly zero is left
      // alone to avoid dividing by zero.
      if (len > 1e-12f) x /= len;
    }
  }
  out.RecalculateBounds();
  out.MarkChanged();
  morphedWeights_ = weightsVersion_;
  morphedMeshVersion_ = base.version();
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) {
  auto mesh = RenderMesh();
  if (!mesh) {
    out.Clear();
    return;
  }
  out.SetVertices(mesh->vertices());
  out.SetNormals(mesh->normals());
  out.SetTangents(mesh->tangents());
  out.SetUVs(mesh->uv());
  out.SetColors(mesh->colors());
  out.SetSubMeshCount(mesh->subMeshCount());
  for (int s = 0; s < mesh->subMeshCount(); ++s) out.SetTriangles(mesh->GetTriangles(s), s);
  out.bounds = mesh->bounds;
}

}  // namespace eng

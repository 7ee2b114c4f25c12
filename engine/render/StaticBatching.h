#pragma once
// Static batching: the meshes under a root that never move are merged, at scene load, into one
// mesh per look, so a room full of furniture costs a handful of draw calls instead of hundreds.
//
// Combine(root) walks the root's descendants and takes every object that only draws (its
// components are mesh renderers and nothing else) with opaque materials. Their meshes are baked
// into the root's space and merged per look: the same shader, queue, layer, sorting order,
// textures, keywords and property values. A shader that names its tint property (ShaderInfo::
// tintProperty) may differ in that colour: it is baked into the vertex colours. Each merged
// mesh is drawn by a new child "Static Batch <n>" of the root, and the merged renderers are
// taken off their objects (which stay, with their transforms and names).
//
// Left as they are, with everything under them: objects that are switched off at the time (they
// are shown and hidden later; batch such a part by itself, as its own root, so its batches
// toggle with it), objects with any other component (a behaviour may move or restyle them, a
// collider is picked by its object), blended materials (drawn back to front, one by one),
// shaders that move vertices themselves, renderers with an extra material laid over their last
// submesh, and a look only one renderer has. Moving the root moves its batches with it; moving
// a merged object afterwards no longer moves what is drawn of it.
#include <vector>

namespace eng {

class GameObject;

struct StaticBatchResult {
  int merged = 0;   // renderers taken into batches
  int batches = 0;  // batch objects made
};

class StaticBatching {
 public:
  static StaticBatchResult Combine(GameObject& root);
  // The same for what lies under each of `parts` (placed anywhere), drawn by batches under
  // `batchRoot`: parts that never move relative to it, batched together.
  static StaticBatchResult Combine(GameObject& batchRoot, const std::vector<GameObject*>& parts);
};

}  // namespace eng

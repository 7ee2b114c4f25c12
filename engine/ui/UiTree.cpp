/*
 * Walks the active objects under each root canvas, lays them out top-down and records what to draw
 * and what can be touched, grouped in layers. A context passed by value carries matrices, rect,
 * clip and group state from parent to child, so siblings cannot affect each other. Drawing then
 * reads the layers in sorted order, while hit tests read them backwards. Both work on the last
 * Build, and they hold objects through handles because these may die in between.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

bool IsEnabled(const Component* c) { return c && c->enabled(); }

// Takes all four corners, since under rotation any of them may be the extreme one. The result is
// the enclosing box, which is larger than a rotated rect.
UiRect ScreenBox(const glm::mat4& m, const UiRect& r) {
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (glm::vec2 c : {r.min(), r.max(), glm::vec2(r.x, r.y + r.height), glm::vec2(r.x + r.width, r.y)}) {
    const glm::vec4 p = m * glm::vec4(c, 0.0f, 1.0f);
    lo = glm::min(lo, glm::vec2(p));
    hi = glm::max(hi, glm::vec2(p));
  }
  return UiRect::FromMinMax(lo, hi);
}

bool SameClip(const UiBatch& b, const glm::vec4& clip) { return b.clip == clip; }

}  // namespace

void UiTree::Build(const std::vector<Scene*>& scenes, int screenWidth, int screenHeight) {
  width_ = std::max(1, screenWidth);
  height_ = std::max(1, screenHeight);
  layers_.clear();
  order_.clear();
  // Draw items and fades refer to each other by index, so layers and fades have to be emptied
  // together.
  fades_.clear();
  for (Scene* scene : scenes) {
    for (GameObject* root : scene->roots()) {
      if (!root->activeSelf() || root->isDestroying()) continue;
      for (Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
        if (canvas->enabled() && canvas->isRootCanvas()) VisitRoot(*canvas);
      }
    }
  }
  order_.resize(layers_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
  // Equal sorting orders fall back to creation order: layers with orders 5, 0, 5 give order_ = 1,
  // 0, 2.
  std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) {
    return layers_[a].sortingOrder != layers_[b].sortingOrder ? layers_[a].sortingOrder < layers_[b].sortingOrder
                                                              : layers_[a].sequence < layers_[b].sequence;
  });
}

// Hands out an index rather than a reference, because adding a layer can move the others in
// memory.
int UiTree::NewLayer(const Canvas& canvas) {
  layers_.push_back(Layer{&canvas, canvas.sortingOrder, static_cast<int>(layers_.size()), {}, {}});
  return static_cast<int>(layers_.size() - 1);
}

void UiTree::VisitRoot(Canvas& canvas) {
  // Has to come first: the root matrix and rect read below depend on the screen size.
  canvas.UpdateScreen(width_, height_);
  Context ctx;
  ctx.matrix = ctx.hitMatrix = canvas.rootMatrix();
  ctx.rect = canvas.rootRect();
  ctx.layer = NewLayer(canvas);
  GameObject& object = *canvas.gameObject();
  UiObjectParts parts;
  finder_.Find(object, parts);
  if (parts.rect) {
    // The canvas rect is the screen: keep its RectTransform telling the truth.
    parts.rect->anchorMin = parts.rect->anchorMax = parts.rect->pivot = {0.5f, 0.5f};
    parts.rect->sizeDelta = ctx.rect.size();
  }
  ApplyGroups(parts, ctx);
  Record(object, parts, ctx);
  if (IsEnabled(parts.layoutGroup)) parts.layoutGroup->Arrange(ctx.rect);
  // Set after Record, so the mask clips its children but not its own graphic.
  if (IsEnabled(parts.rectMask)) {
    ctx.clip = ScreenBox(ctx.matrix, ctx.rect);
    ctx.clipped = true;
  }
  for (Transform* child : std::vector<Transform*>(object.transform().children())) Visit(*child->gameObject(), ctx);
}

// An inactive or dying object drops its whole subtree. The order matters: fit, then rect, then
// matrix, then record, then arrange the children, then visit them.
void UiTree::Visit(GameObject& object, const Context& parent) {
  if (!object.activeSelf() || object.isDestroying()) return;
  UiObjectParts parts;
  finder_.Find(object, parts);
  Context ctx = parent;
  // The new layer changes only the drawing order; clip and group state still come from the parent.
  if (IsEnabled(parts.canvas) && parts.canvas->overrideSorting) ctx.layer = NewLayer(*parts.canvas);
  if (parts.rect) {
    // The fitter runs before ApplyLayout so that the rect is worked out from the fitted size.
    // Without a RectTransform the object keeps its parent's rect.
    if (IsEnabled(parts.fitter)) parts.fitter->Fit(parent.rect);
    ctx.rect = parts.rect->ApplyLayout(parent.rect);
  }
  const glm::mat4 local = object.transform().localMatrix();
  ctx.hitMatrix = parent.hitMatrix * local;
  ctx.matrix = parent.matrix * local;
  // Only the drawn matrix shrinks, and children inherit it. At scale 0.9 a button 100 wide is
  // drawn 90 wide but still takes touches over 100, so a finger near the rim does not lose it.
  if (IsEnabled(parts.button) && parts.button->visualScale() != 1.0f) {
    const float s = parts.button->visualScale();
    ctx.matrix = glm::scale(ctx.matrix, glm::vec3(s, s, 1.0f));
  }
  ApplyGroups(parts, ctx);
  Record(object, parts, ctx);
  if (IsEnabled(parts.layoutGroup)) parts.layoutGroup->Arrange(ctx.rect);
  if (IsEnabled(parts.rectMask)) {
    const UiRect box = ScreenBox(ctx.matrix, ctx.rect);
    // Nested masks can only narrow the clip, never widen it.
    ctx.clip = ctx.clipped ? ctx.clip.Intersect(box) : box;
    ctx.clipped = true;
  }
  // A copy: a child may be re-parented by code running during layout.
  for (Transform* child : std::vector<Transform*>(object.transform().children())) Visit(*child->gameObject(), ctx);
}

// Each enabled group builds on the one before it and adds a link to the fade chain;
// ignoreParentGroups starts a new chain with -1.
void UiTree::ApplyGroups(const UiObjectParts& parts, Context& ctx) {
  for (CanvasGroup* g : parts.groups) {
    if (!g->enabled()) continue;
    ctx.group = g->Apply(ctx.group);
    fades_.push_back(GroupFade{Handle<CanvasGroup>(g), g->ignoreParentGroups ? -1 : ctx.groupFade});
    ctx.groupFade = static_cast<int>(fades_.size() - 1);
  }
}

// Drawing and touch are decided separately: a mask with a hidden graphic can still take touches,
// and group alpha is not looked at here. An object without an enabled graphic gets neither.
void UiTree::Record(GameObject& object, const UiObjectParts& parts, const Context& ctx) {
  Graphic* graphic = IsEnabled(parts.graphic) ? parts.graphic : nullptr;
  if (!graphic) return;
  Layer& layer = layers_[ctx.layer];
  const Mask* mask = IsEnabled(parts.mask) ? parts.mask : nullptr;
  const bool drawn = !(mask && !mask->showMaskGraphic);
  const bool visible = !ctx.clipped || !ctx.clip.Intersect(ScreenBox(ctx.matrix, ctx.rect)).empty();
  if (drawn && visible) {
    layer.draws.push_back(DrawItem{Handle<Graphic>(graphic), ctx.matrix, ctx.rect, ctx.clip, ctx.clipped, ctx.groupFade});
  }
  // The inverse is stored once so that each hit test costs only a multiplication.
  if (graphic->raycastTarget && ctx.group.blocksRaycasts) {
    layer.hits.push_back(HitItem{Handle<GameObject>(&object), glm::inverse(ctx.hitMatrix), ctx.rect, ctx.clip, ctx.clipped});
  }
}

// Searches from the top-most item down and stops at the first match. The clip is tested in screen
// pixels, the rect in the object's own space, which also handles rotation. An object that died
// since Build is passed over and the one below it can answer.
GameObject* UiTree::Raycast(glm::vec2 screen) const {
  for (auto layerIt = order_.rbegin(); layerIt != order_.rend(); ++layerIt) {
    const Layer& layer = layers_[*layerIt];
    for (auto it = layer.hits.rbegin(); it != layer.hits.rend(); ++it) {
      if (it->clipped && !it->clip.Contains(screen)) continue;
      const glm::vec4 local = it->screenToLocal * glm::vec4(screen, 0.0f, 1.0f);
      if (!it->rect.Contains({local.x, local.y})) continue;
      if (GameObject* o = it->object.get(); o && !o->isDestroying()) return o;
    }
  }
  return nullptr;
}

int UiTree::graphicCount() const {
  int n = 0;
  for (const Layer& l : layers_) {
    for (const DrawItem& item : l.draws) n += FadeAlpha(item.groupFade) > 0.0f ? 1 : 0;
  }
  return n;
}

// Appends to the list without clearing it. Groups at zero alpha are skipped here rather than in
// Record, so a fade-in needs no new Build. Sweep follows once the loop has requested its meshes.
void UiTree::CollectDrawList(UiDrawList& out) {
  for (int index : order_) {
    for (const DrawItem& item : layers_[index].draws) {
      const float alpha = FadeAlpha(item.groupFade);
      if (alpha > 0.0f) AppendMesh(item, alpha, out);
    }
  }
  meshes_.Sweep();
}

// Multiplies nothing itself: each live group applies its current alpha to the inherited one, and a
// group that is gone passes it through. A parent index is smaller than its child's, so the
// recursion ends.
float UiTree::FadeAlpha(int fade) const {
  if (fade < 0) return 1.0f;
  const CanvasGroup* group = fades_[fade].group.get();
  const float inherited = FadeAlpha(fades_[fade].parent);
  return group ? group->Apply(CanvasGroup::Effect{inherited, true, true}).alpha : inherited;
}

void UiTree::AppendMesh(const DrawItem& item, float alpha, UiDrawList& out) {
  const Graphic* graphic = item.graphic.get();
  if (!graphic) return;
  // A negative size marks "no clip"; real clips have sizes of zero or more, so the two never merge
  // into one batch.
  const glm::vec4 clip = item.clipped ? glm::vec4(item.clip.x, item.clip.y, item.clip.width, item.clip.height)
                                      : glm::vec4(0.0f, 0.0f, -1.0f, -1.0f);
  for (const UiMeshPart& part : meshes_.ScreenParts(*graphic, item.matrix, item.rect, alpha)) {
    // Only the last batch may be extended, as joining an earlier one would change the drawing
    // order: textures A, B, A make three batches.
    if (out.batches.empty() || out.batches.back().texture != part.texture || !SameClip(out.batches.back(), clip)) {
      out.batches.push_back(UiBatch{part.texture, clip, {}, {}});
    }
    UiBatch& batch = out.batches.back();
    const std::uint32_t base = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), part.vertices.begin(), part.vertices.end());
    // Indices are local to the part and must be shifted: after 4 vertices already in the batch,
    // index 2 becomes 6.
    for (std::uint32_t i : part.indices) batch.indices.push_back(base + i);
  }
}

}  // namespace eng

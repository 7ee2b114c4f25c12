/*
 * Joins the ray hits of successive calls into one stroke. Advance casts the newest ray, measures
 * the gap to the remembered hit in uv or world units according to the brush, and lets the spacer
 * choose where along it dabs fall. Each place in between gets a ray of its own, so its dab sits on
 * whichever target is nearest there. The new hit is then remembered for the next call, while a
 * miss forgets it.
 */
#include "engine/painting/RayStroke.h"

#include "engine/core/Runtime.h"
#include "engine/painting/Brush.h"
#include "engine/painting/PaintableMesh.h"
#include "engine/painting/PaintingSystem.h"

namespace eng {

void RayStroke::Begin() {
  hasLast_ = false;
  lastMesh_ = nullptr;
  spacer_.Begin();
}

std::optional<RayStroke::Hit> RayStroke::Cast(const Ray& ray, float maxDistance,
                                              const std::vector<PaintableMesh*>& targets) {
  std::optional<Hit> best;
  for (PaintableMesh* mesh : targets) {
    if (!mesh) continue;
    auto hit = mesh->Raycast(ray, maxDistance);
    // The strict comparison lets the earlier target win when two hits are equally far away.
    if (hit && (!best || hit->distance < best->hit.distance)) best = Hit{mesh, *hit};
  }
  return best;
}

std::vector<PaintableMesh*> RayStroke::Resolve(const std::vector<Handle<PaintableMesh>>& listed) {
  std::vector<PaintableMesh*> out;
  // A list whose meshes are all gone or disabled gives no targets; only an empty list falls back
  // to every live mesh.
  if (!listed.empty()) {
    for (auto& h : listed) {
      if (PaintableMesh* m = h.get(); m && m->isActiveAndEnabled()) out.push_back(m);
    }
    return out;
  }
  if (Runtime* rt = Runtime::TryCurrent()) return PaintingSystem::Install(*rt).LiveMeshes();
  return out;
}

void RayStroke::Dab(const Hit& hit, const Brush& brush, const DabListener& onDab) {
  hit.mesh->PaintAt(hit.hit, brush);
  if (onDab) onDab(hit.hit.point);
}

int RayStroke::Advance(const RaySource& rayAt, float maxDistance, const std::vector<PaintableMesh*>& targets,
                       const Brush& brush, const DabListener& onDab) {
  const std::optional<Hit> now = Cast(rayAt(1.0f), maxDistance, targets);
  if (!now) {
    Begin();
    return 0;
  }
  // Uv strokes can only be joined on the same mesh and submesh; anything else starts afresh.
  if (hasLast_ && brush.space == BrushSpace::Uv &&
      (lastMesh_.get() != now->mesh || lastHit_.submesh != now->hit.submesh)) {
    Begin();
  }
  int dabs = 0;
  // The handle is tested as well, because the last mesh may have been destroyed since the previous
  // call.
  if (!hasLast_ || !lastMesh_) {
    spacer_.Begin();
    dabs = spacer_.Walk(0.0f, brush.StepLength(), [&](float) { Dab(*now, brush, onDab); });
  } else {
    const float length = brush.space == BrushSpace::Uv ? glm::length(now->hit.uv - lastHit_.uv)
                                                       : glm::length(now->hit.point - lastHit_.point);
    // Uv distances are small fractions, so a floor keeps the step above zero without disturbing
    // ordinary sizes.
    const float step = brush.space == BrushSpace::Uv ? std::max(brush.StepLength(), 1e-5f) : brush.StepLength();
    dabs = spacer_.Walk(length, step, [&](float t) {
      // The end of the gap reuses the hit already found. A ray in between that misses is skipped
      // without ending the stroke.
      if (t >= 1.0f) {
        Dab(*now, brush, onDab);
      } else if (auto between = Cast(rayAt(t), maxDistance, targets)) {
        Dab(*between, brush, onDab);
      }
    });
  }
  hasLast_ = true;
  lastMesh_ = now->mesh;
  lastHit_ = now->hit;
  return dabs;
}

}  // namespace eng

#pragma once
// A stroke made of rays: each frame the newest ray (through the finger, or along a tool's
// segment) finds the surface, and the gap to the previous frame's hit is filled with rays in
// between, one per brush step, so a fast swipe leaves a continuous line that follows the curved
// surface instead of cutting across it.
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/painting/MeshRaycast.h"
#include "engine/painting/StrokeSpacer.h"

namespace eng {

struct Brush;
class PaintableMesh;

class RayStroke {
 public:
  // The ray at t along the latest movement: 0 = where it was last time, 1 = where it is now.
  using RaySource = std::function<Ray(float t)>;
  using DabListener = std::function<void(const glm::vec3& point)>;

  // The next Advance starts a new stroke (it does not join the previous hit).
  void Begin();
  bool hasHit() const { return hasLast_; }

  // Paints from the last hit to the ray at t = 1. A miss ends the stroke until the next hit.
  // Answers the number of dabs laid.
  int Advance(const RaySource& rayAt, float maxDistance, const std::vector<PaintableMesh*>& targets,
              const Brush& brush, const DabListener& onDab);

  // Nearest hit among the targets.
  struct Hit {
    PaintableMesh* mesh = nullptr;
    MeshHit hit;
  };
  static std::optional<Hit> Cast(const Ray& ray, float maxDistance, const std::vector<PaintableMesh*>& targets);
  // The targets a painter aims at: the listed ones, or every live paintable mesh.
  static std::vector<PaintableMesh*> Resolve(const std::vector<Handle<PaintableMesh>>& listed);

 private:
  void Dab(const Hit& hit, const Brush& brush, const DabListener& onDab);

  bool hasLast_ = false;
  Handle<PaintableMesh> lastMesh_;
  MeshHit lastHit_;
  StrokeSpacer spacer_;
};

}  // namespace eng

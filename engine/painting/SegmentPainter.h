#pragma once
// Paints along the segment between two transforms (a tool's tip markers) while enabled; the
// ends can be changed at any time.
//   Raycast: the segment is a ray from start toward end; the brush lands where it first meets
//            the mesh, and the path since the last frame is filled without gaps.
//   Line:    the whole segment is painted with world-space dabs (the brush radius in world
//            units), swept from last frame's position so a fast tool leaves no gaps.
// PaintLine / PaintLineUv paint one line at once.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/painting/RayStroke.h"

namespace eng {

class GameObject;
class PaintBrush;
class PaintableMesh;
class Transform;

class SegmentPainter : public ComponentOf<SegmentPainter> {
 public:
  enum class Mode { Raycast, Line };

  SegmentPainter() = default;
  SegmentPainter(const SegmentPainter& other);

  Mode mode = Mode::Raycast;
  Handle<PaintBrush> brush;  // none: the PaintBrush on this object
  std::vector<Handle<PaintableMesh>> targets;  // none: every live paintable mesh

  Event<glm::vec3> OnPainted;

  // The ends, followed every frame; a new pair starts a new stroke.
  void SetPoints(Transform* start, Transform* end);
  bool hasPoints() const;

  // One line now, on the targets.
  int PaintLine(const glm::vec3& from, const glm::vec3& to);
  int PaintLineUv(glm::vec2 from, glm::vec2 to);

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Brush* ActiveBrush();
  void PaintRaycast(const glm::vec3& a, const glm::vec3& b, const Brush& brush);
  void PaintSweep(const glm::vec3& a, const glm::vec3& b, const Brush& brush);

  Handle<GameObject> start_;
  Handle<GameObject> end_;
  RayStroke stroke_;
  bool hasPrevious_ = false;
  glm::vec3 prevA_{0.0f}, prevB_{0.0f};
  bool warned_ = false;
};

}  // namespace eng

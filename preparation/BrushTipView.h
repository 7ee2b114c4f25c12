#pragma once
// The bristles of the acrylic brush: they bend against the stroke and straighten again once the
// finger lifts.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class BrushTipView : public eng::ComponentOf<BrushTipView> {
 public:
  static constexpr float _rotationAmount = 7.0f;  // degrees at full bend
  static constexpr float _dragToRotationFactor = 30.0f;

  std::vector<eng::Ref<eng::Transform>> tipTransforms;

  void Awake() override;
  void Update() override;
  void OnDragStarted(glm::vec2) { _isDragged = true; }
  void OnDragEnded(glm::vec2) { _isDragged = false; }
  void OnPowderDragged(glm::vec2 delta) { Bend(delta); }
  void Bend(glm::vec2 delta);

  glm::vec3 bend() const { return _currentRotationVector; }

 private:
  glm::vec3 _currentRotationVector{0.0f};
  bool _isDragged = false;
};

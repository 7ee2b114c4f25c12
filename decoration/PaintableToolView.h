#pragma once
// The polish brush over the nail: it hovers above the last painted point with its tip bent while
// the finger paints, and goes back to its rest a quarter second after the last dab.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {
class ScreenPainter;
class SkinnedMeshRenderer;
}  // namespace eng

class PaintableToolView : public eng::ComponentOf<PaintableToolView> {
 public:
  eng::Ref<eng::ScreenPainter> painter;          // reports every painted point
  eng::Ref<eng::SkinnedMeshRenderer> tipRenderer;  // blend shape 0 bends the bristles

  static constexpr float _moveSpeed = 15.0f;
  // Up from the painted point, in the frame of the tool's parent (the painting rig is scaled to
  // the nail, so the brush hovers the same way on any hand model).
  static constexpr float _hoverAmount = 0.4f;
  static constexpr float _tipBendSpeed = 5.0f;
  static constexpr float _returnSpeed = 6.0f;
  static constexpr float _returnTime = 0.25f;

  float tipBend() const { return _tipBendAmount; }
  bool following() const { return _returnTimer > 0.0f; }

  void Awake() override;
  void Update() override;
  void OnPainted(glm::vec3 point);

 private:
  eng::Ref<eng::Transform> _transformCached;
  glm::vec3 _targetPosition{0.0f};
  float _tipBendAmount = 0.0f;
  float _returnTimer = 0.0f;
  bool _painted = false;  // painted since the finger went down
};

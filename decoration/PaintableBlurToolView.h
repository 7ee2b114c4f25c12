#pragma once
// The blur brush: the player pushes it along the nail (forward only) and the controller's segment
// painter smooths the paint under its two markers. Passing the end of its track ends the pass.
#include <glm/glm.hpp>

#include "decoration/PaintableTrack.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class SkinnedMeshRenderer;
}

class PaintableBlurToolView : public eng::ComponentOf<PaintableBlurToolView> {
 public:
  static inline eng::Event<eng::Transform*, eng::Transform*> RaycastPointsActivated;
  static inline eng::Event<> BluringFinishRequested;

  eng::Ref<eng::SkinnedMeshRenderer> brushTip;
  eng::Ref<eng::Transform> blurRaycastStart;
  eng::Ref<eng::Transform> blurRaycastEnd;
  TrackBounds _horizontalBounds{-1.0f, 1.0f};
  TrackBounds _verticalBounds{0.0f, 7.0f};

  static constexpr float _pressingMax = 1.0f;
  static constexpr float _pressingSpeed = 5.0f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void OnDraged(glm::vec2 dragDirection);
  // Pushes the tool by a move in its track's frame: x sideways, y along the track.
  void Move(glm::vec2 trackMove);
  void OnDragStarted(glm::vec2) { _pressing = true; }
  void OnDragEnded(glm::vec2) { _pressing = false; }
  void OnBluringFinished() { _finished = true; }

  bool finished() const { return _finished; }
  float pressingAmount() const { return _pressingAmount; }
  glm::vec3 currentPosition() const { return _currentPosition; }

 private:
  void HandlePositionClamp(float dt);
  void HandleMovement();
  void HandlePressing(float dt);

  eng::Ref<eng::Transform> _transformCached;
  glm::vec3 _currentPosition{0.0f};
  glm::vec3 _previousPosition{0.0f};
  float _pressingAmount = 0.0f;
  bool _pressing = false;
  bool _finished = false;
};

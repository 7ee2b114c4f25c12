#pragma once
// The stripe tool of a layered nail: after each colour pick the player drags it along the nail
// (forward only, no sideways move) and the controller's segment painter lays a broad band of the
// colour under its markers. Past the end of its track the stripe is done: the tool goes back to
// its start and asks for the next colour.
#include <glm/glm.hpp>

#include "decoration/PaintableTrack.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class SkinnedMeshRenderer;
}

class LayeredNailPaintableTool : public eng::ComponentOf<LayeredNailPaintableTool> {
 public:
  static inline eng::Event<eng::Transform*, eng::Transform*> RaycastPointsActivated;
  static inline eng::Event<> RequestHidePaint;
  static inline eng::Event<> RequestShowColorCanvas;

  eng::Ref<eng::SkinnedMeshRenderer> tipRenderer;
  eng::Ref<eng::Transform> blurRaycastStart;
  eng::Ref<eng::Transform> blurRaycastEnd;
  TrackBounds _horizontalBounds{-1.0f, 1.0f};
  TrackBounds _verticalBounds{0.0f, 7.0f};

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void ResetPosition();
  void OnDraged(glm::vec2 dragDirection);
  // Pushes the tool by a move in its track's frame: x sideways, y along the track.
  void Move(glm::vec2 trackMove);
  void OnDragStarted(glm::vec2);
  void OnDragEnded(glm::vec2);

  bool finished() const { return _finished; }
  glm::vec3 currentPosition() const { return _currentPosition; }

 private:
  void HandlePressing();
  void HandlePositionClamp(float dt);
  void HandleMovement();
  void BackToStart();

  eng::Ref<eng::Transform> _transformCached;
  glm::vec3 _currentPosition{0.0f};
  glm::vec3 _previousPosition{0.0f};
  float _pressingAmount = 0.0f;
  bool _pressing = false;
  bool _finished = false;
  bool _reachedEnd = false;  // past the end: painted up to it this frame, back to the start the next
  bool listensToColors_ = false;
};

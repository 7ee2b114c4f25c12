#pragma once
// The reveal tool of a layered nail: the player draws it back along the nail toward its end marker
// and the gradient of the three stripe colours is revealed as far as it has travelled. Past the
// nail's base (z below 0) the reveal is done.
#include <string_view>

#include <glm/glm.hpp>

#include "decoration/PaintableTrack.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GradientToMaterialSampler;

class TextureRevealTool : public eng::ComponentOf<TextureRevealTool> {
 public:
  static inline eng::Event<> RevealFinishRequested;

  TrackBounds _horizontalBounds{-1.0f, 1.0f};
  TrackBounds _verticalBounds{-0.5f, 7.0f};  // max is set to the start depth on activation
  eng::Ref<eng::GameObject> p1;
  eng::Ref<eng::GameObject> p2;          // end marker of the track
  eng::Ref<eng::GameObject> nailParent;  // its first child carries the gradient sampler
  eng::Ref<eng::GameObject> splashColor; // shown while the finger is down

  // Start depth along the track for a nail shape (by its name; 7 for any other).
  static float StartDepth(std::string_view nailShape);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  void OnDraged(glm::vec2 dragDirection);
  // Pushes the tool by a move in its track's frame: x sideways, y along the track.
  void Move(glm::vec2 trackMove);
  void OnDragStarted(glm::vec2);
  void OnDragEnded(glm::vec2);

  float currentDistance = 1.0f;
  float initialDistance = 1.0f;
  glm::vec3 initialPos{0.0f};
  bool started() const { return _start; }
  glm::vec3 currentPosition() const { return _currentPosition; }

 private:
  GradientToMaterialSampler* Sampler() const;
  void HandlePositionClamp(float dt);
  void HandleMovement();

  eng::Ref<eng::Transform> _transformCached;
  glm::vec3 _currentPosition{0.0f};
  glm::vec3 _previousPosition{0.0f};
  bool _start = false;
};

#pragma once
// The brush holder of the powdering step: a drag slides the brush in its plane over the nail so
// that it follows the finger on screen; it stops at the edges of the nail (never springing back
// against the finger) and dips lower towards the far side.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ManipulateNailBlob;

class MoveTool : public eng::ComponentOf<MoveTool> {
 public:
  // Where the brush is inside its bounds, both components 0..1.
  static inline eng::Event<glm::vec2> NormalizedPositionChanged;

  // How far the brush moves for the finger's move on screen: 1 keeps it under the finger.
  static constexpr float _sensitivity = 1.0f;
  static constexpr float _moveDownAmount = 2.5f;
  static constexpr float _baseHeight = 18.5f;

  // Hint animation; its animator boolean "fadeOut" hides it once the player drags.
  eng::Ref<eng::GameObject> tutorialLoop;
  glm::vec2 _horizontalBounds{-1.0f, 1.0f};  // min, max of local X
  glm::vec2 _verticalBounds{-1.0f, 1.0f};    // min, max of local Z
  // The part of the brush that stays under the finger: the bristles that touch the acrylic,
  // far below the holder (none: the holder itself).
  eng::Ref<eng::Transform> dragPoint;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void OnDraged(glm::vec2 delta);
  // Slides the brush by a move in its parent's frame (only x and z count).
  void Move(glm::vec3 localDelta);
  void OnDragStarted(glm::vec2);
  void OnPowderingStarted(ManipulateNailBlob*) { _finished = false; }
  void OnPowderingFinished(ManipulateNailBlob*) { _finished = true; }

  bool finished() const { return _finished; }
  glm::vec3 currentPosition() const { return _currentPosition; }

 private:
  eng::Ref<eng::Transform> _transformCached;
  glm::vec3 _currentPosition{0.0f};
  bool _finished = false;
};

#pragma once
// Lets the finger push a scene object around in the horizontal plane: the object keeps its
// height, its x follows the finger's sideways moves and its z the finger's up and down moves.
// Switches the tools' touch input on while active.
#include <glm/vec3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace eng {
class ParticleSystem;
class Renderer;
}  // namespace eng
class SandingHandler;

class CelebrityBursh : public eng::ComponentOf<CelebrityBursh> {
 public:
  // Kept for the scene's tools; the mover itself does not use them.
  eng::Ref<eng::Renderer> skinnedMeshRenderer;
  eng::Ref<eng::ParticleSystem> particles;
  eng::Ref<eng::GameObject> brushTip;
  float blendWeight = 0.0f;
  eng::Ref<eng::GameObject> acrylicNailPos;
  eng::Ref<eng::GameObject> brushModel;
  eng::Ref<eng::GameObject> onRightSide;
  eng::Ref<eng::GameObject> onLeftSide;
  eng::Ref<SandingHandler> sandingHandler;

  float _sensitivity = 1.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void StartMove(glm::vec2 startPos);
  void Move(glm::vec2 currentScreenPos);

 private:
  glm::vec3 WorldPoint(glm::vec2 screenPos) const;

  glm::vec3 _lastPos{0.0f};
  float _camDist = 0.0f;
  class InputManager* subscribedTo_ = nullptr;
};

#pragma once
// Drags the sanding machine over the table under the finger. The machine slides in the
// horizontal plane only: its height above the nail never changes. Over the old nail its bit
// presses down (blend shape 0); over the bare nail the dust of the bit flies.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsListener.h"

namespace eng {
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace eng
class InputManager;
class SandingHandler;

class Brush : public eng::ComponentOf<Brush>, public eng::PhysicsListener {
 public:
  eng::Ref<eng::SkinnedMeshRenderer> skinnedMeshRenderer;
  eng::Ref<eng::ParticleSystem> particles;
  eng::Ref<SandingHandler> sandingHandler;
  // The working end: the finger drags on the horizontal plane through it, so the end stays under
  // the finger. Without it the machine's own origin is used.
  eng::Ref<eng::Transform> brushTip;
  float _sensitivity = 1.0f;
  // Where the tip may go, in the frame of the machine's parent: a box round the nail (x and z;
  // an empty box leaves the machine free). The finger cannot push the machine off the work area.
  glm::vec3 workCentre{0.0f};
  glm::vec2 workHalfExtent{0.0f};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(eng::Collider* other) override;
  void OnTriggerExit(eng::Collider* other) override;

  void StartMove(glm::vec2 startPos);
  void Move(glm::vec2 currentScreenPos);
  void EndMove(glm::vec2 startPos);

 private:
  // The point on the machine's horizontal plane under a screen point.
  glm::vec3 WorldUnder(glm::vec2 screen) const;
  glm::vec2 InView(glm::vec2 screen) const;
  // Moves the machine back so that its tip is inside the work area.
  void KeepOnTheWorkArea();

  glm::vec3 _lastPos{0.0f};
  float _camDist = 1.0f;
  eng::Handle<InputManager> mInput;
};

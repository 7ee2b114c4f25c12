#pragma once
// A jewel the player drags onto the decorated nail. It waits beside the nail with a sparkle
// showing its slot; under the finger it slides in the horizontal plane at its own height; once it
// touches the nail's target zone ("accessory_target") it stops following the finger and glides
// into its slot, lands with a burst, a heavy haptic and a sound, and 2 s later the step hears of it.
#include <array>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsListener.h"

namespace eng {
class AudioClip;
class Collider;
}  // namespace eng
class HapticsManager;
class StencilStepHandler;

class Accessory : public eng::ComponentOf<Accessory>, public eng::PhysicsListener {
 public:
  static constexpr const char* kTargetTag = "accessory_target";
  static constexpr float kGlideSpeed = 10.0f;
  static constexpr float kLandedDistance = 0.01f;
  static constexpr float kReportDelay = 2.0f;

  glm::vec3 screenPoint{0.0f};
  glm::vec3 offset{0.0f};
  glm::vec2 mLastTouch{0.0f};  // the finger's last point on screen while it carries the jewel
  bool isTargetFound = false;
  bool isPlaced = false;
  eng::Ref<eng::Transform> targetPos;
  eng::Ref<eng::Transform> startPos;
  eng::Ref<StencilStepHandler> stencilStepHandler;
  eng::Ref<eng::GameObject> particleEffect1;
  eng::Ref<eng::GameObject> particleEffect2;
  eng::Ref<HapticsManager> vibration;
  std::shared_ptr<eng::AudioClip> audioClip;
  std::array<eng::Ref<eng::GameObject>, 7> nailAccessoryTarget{};
  // World distance under which the glide counts as landed (the game's nails are small).
  float landedDistance = kLandedDistance;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnTriggerEnter(eng::Collider* other) override;

  // Touch input: a press on the accessory, then the finger's moves (screen pixels).
  void OnTouchPressed(glm::vec2 screen);
  void OnTouchDragged(glm::vec2 screen);
  bool dragging() const { return mDragging; }


 private:
  void ActivateNailAccessoryParent();
  void DelayAccessoryPlaced();
  void OnDragStarted(glm::vec2 screen);
  void OnDragged(glm::vec2 dragVector);
  void OnDragEnded(glm::vec2 screen);
  bool mDragging = false;
};

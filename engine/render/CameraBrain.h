#pragma once
// Sits on the main camera and drives it from the virtual cameras: it follows the live one with
// the highest priority and, when that changes, blends position, rotation and lens from where the
// camera is (also from the middle of another blend) to the new one, eased in and out over
// `defaultBlendTime` seconds of game time. A blend time of 0 cuts. Between two views framed on a
// subject the camera keeps aiming at the (blended) subject instead of turning on its own.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/VirtualCamera.h"

namespace eng {

class CameraBrain : public ComponentOf<CameraBrain> {
 public:
  float defaultBlendTime = 2.0f;

  VirtualCamera* activeVirtualCamera() const { return live_.get(); }
  bool isBlending() const { return blending_; }
  // 0..1 (eased) through the current blend; 1 when not blending.
  float blendWeight() const;

  // Moves the camera for this frame; run by the render frame system after LateUpdate.
  void Tick(float dt);
  // The camera a brain follows among `candidates` (live ones only), or null.
  static VirtualCamera* ChooseLive(const std::vector<VirtualCamera*>& candidates);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    bool framed = false;       // aimed at `subject`
    glm::vec3 subject{0.0f};
  };
  Pose CurrentPose() const;
  static Pose PoseOf(const VirtualCamera& vcam);
  void Apply(const Pose& pose);
  static Pose Blend(const Pose& from, const Pose& to, float w);

  Handle<VirtualCamera> live_;
  Pose from_;
  Pose applied_;  // the last pose applied, with its subject
  float elapsed_ = 0.0f;
  float duration_ = 0.0f;
  bool blending_ = false;
  RenderSlot renderSlot_;
};

}  // namespace eng

/*
 * Moves one camera from the virtual cameras registered in the render registry. Tick picks the
 * winner, compares it with the one remembered from the last tick and, when they differ, starts a
 * blend or cuts. The pose is then either taken straight from the winner or mixed with the pose
 * saved when the blend began.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderUpdateSystem.h"

namespace eng {

namespace {
// Smoothstep: the slope is zero at both ends, so a blend starts and stops softly. A quarter of the
// way gives 0.0625 * 2.5 = 0.156, halfway gives 0.5.
float Ease(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

void CameraBrain::OnEnable() {
  RenderUpdateSystem::Install(runtime());
  RenderRegistry::Of(runtime()).cameraBrains.Add(this, renderSlot_);
}

void CameraBrain::OnDisable() { renderSlot_.Leave(); }

float CameraBrain::blendWeight() const {
  // Also keeps a zero duration out of the division below.
  if (!blending_ || duration_ <= 0.0f) return 1.0f;
  return Ease(mathf::Clamp01(elapsed_ / duration_));
}

VirtualCamera* CameraBrain::ChooseLive(const std::vector<VirtualCamera*>& candidates) {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : candidates) {
    if (!v || !v->IsLive()) continue;
    // On equal priority the later activation stamp wins; if the stamps are equal too, the earlier
    // candidate stays.
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationStamp() > best->activationStamp())) {
      best = v;
    }
  }
  return best;
}

CameraBrain::Pose CameraBrain::CurrentPose() const {
  Pose p;
  const Transform& t = gameObject()->transform();
  p.position = t.position();
  p.rotation = t.rotation();
  if (auto* cam = GetComponent<Camera>()) {
    p.fieldOfView = cam->fieldOfView;
    p.orthographicSize = cam->orthographicSize;
  }
  return p;
}

CameraBrain::Pose CameraBrain::PoseOf(const VirtualCamera& vcam) {
  const Transform& t = vcam.gameObject()->transform();
  return {t.position(), t.rotation(), vcam.fieldOfView, vcam.orthographicSize};
}

void CameraBrain::Apply(const Pose& pose) {
  Transform& t = gameObject()->transform();
  t.SetPosition(pose.position);
  t.SetRotation(pose.rotation);
  if (auto* cam = GetComponent<Camera>()) {
    cam->fieldOfView = pose.fieldOfView;
    cam->orthographicSize = pose.orthographicSize;
  }
}

void CameraBrain::Tick(float dt) {
  VirtualCamera* best = ChooseLive(RenderRegistry::Of(runtime()).virtualCameras.items());
  if (!best) {
    // Nothing to follow: the camera stays where it is.
    live_ = nullptr;
    blending_ = false;
    return;
  }
  if (best != live_.get()) {
    const bool hadCamera = static_cast<bool>(live_);
    live_ = best;
    if (hadCamera && defaultBlendTime > 0.0f) {
      // Taken before this tick moves anything, so a switch in mid-blend continues from the pose
      // last shown.
      from_ = CurrentPose();
      duration_ = defaultBlendTime;
      elapsed_ = 0.0f;
      blending_ = true;
    } else {
      blending_ = false;
    }
  }
  // Read again each tick, so a blend ends on the target's present pose even if it moves meanwhile.
  const Pose target = PoseOf(*best);
  if (!blending_) {
    Apply(target);
    return;
  }
  elapsed_ += dt;
  const float w = blendWeight();
  Pose p;
  p.position = glm::mix(from_.position, target.position, w);
  p.rotation = mathf::Slerp(from_.rotation, target.rotation, w);
  p.fieldOfView = glm::mix(from_.fieldOfView, target.fieldOfView, w);
  p.orthographicSize = glm::mix(from_.orthographicSize, target.orthographicSize, w);
  // The weight is already clamped to 1 here, so the last mixed pose is the target and the next
  // tick can apply it directly.
  if (elapsed_ >= duration_) blending_ = false;
  Apply(p);
}

}  // namespace eng

#include "engine/render/CameraBrain.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderUpdateSystem.h"

namespace eng {

namespace {
float Ease(float t) { return t * t * (3.0f - 2.0f * t); }

// The unit direction `w` of the way along the great circle from `a` to `b`.
glm::vec3 SlerpDirection(const glm::vec3& a, const glm::vec3& b, float w) {
  const glm::vec3 u = glm::normalize(a), v = glm::normalize(b);
  const float cosine = glm::clamp(glm::dot(u, v), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  if (angle < 1e-4f || std::sin(angle) < 1e-4f) return glm::normalize(glm::mix(u, v, w));
  return (std::sin((1.0f - w) * angle) * u + std::sin(w * angle) * v) / std::sin(angle);
}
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
  Pose p{t.position(), t.rotation(), vcam.fieldOfView, vcam.orthographicSize};
  if (vcam.subjectDistance > 0.0f) {
    p.framed = true;
    p.subject = p.position + t.forward() * vcam.subjectDistance;
  }
  return p;
}

CameraBrain::Pose CameraBrain::Blend(const Pose& from, const Pose& to, float w) {
  Pose p;
  p.position = glm::mix(from.position, to.position, w);
  p.rotation = mathf::Slerp(from.rotation, to.rotation, w);
  p.fieldOfView = glm::mix(from.fieldOfView, to.fieldOfView, w);
  p.orthographicSize = glm::mix(from.orthographicSize, to.orthographicSize, w);
  if (from.framed && to.framed) {
    p.framed = true;
    p.subject = glm::mix(from.subject, to.subject, w);
    // Round the subject, not along the chord: the camera keeps its distance and the subject its size.
    const glm::vec3 awayFrom = from.position - from.subject, awayTo = to.position - to.subject;
    const float distance = glm::mix(glm::length(awayFrom), glm::length(awayTo), w);
    if (distance > 1e-6f) p.position = p.subject + SlerpDirection(awayFrom, awayTo, w) * distance;
    const glm::vec3 aim = p.subject - p.position;
    // The slerped up keeps the roll of the two views; the aim is the subject.
    if (glm::dot(aim, aim) > 1e-12f) p.rotation = mathf::LookRotation(glm::normalize(aim), p.rotation * glm::vec3(0, 1, 0));
  }
  return p;
}

void CameraBrain::Apply(const Pose& pose) {
  applied_ = pose;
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
      from_ = CurrentPose();
      // Aimed at the subject of the last pose it was given (a blend's own subject mid-blend).
      from_.framed = applied_.framed;
      from_.subject = applied_.subject;
      duration_ = defaultBlendTime;
      elapsed_ = 0.0f;
      blending_ = true;
    } else {
      blending_ = false;
    }
  }
  const Pose target = PoseOf(*best);
  if (!blending_) {
    Apply(target);
    return;
  }
  elapsed_ += dt;
  const float w = blendWeight();
  if (elapsed_ >= duration_) blending_ = false;
  Apply(Blend(from_, target, w));
}

}  // namespace eng

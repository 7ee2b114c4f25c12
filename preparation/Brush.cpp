#include "preparation/Brush.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/InputManager.h"
#include "framework/ToolDragPlane.h"
#include "preparation/PreparationNames.h"
#include "preparation/SandingHandler.h"

namespace {
constexpr const char* kNailTag = sanding_tags::kOldNail;
constexpr const char* kCleanNailTag = sanding_tags::kCleanNail;
constexpr float kPressed = 100.0f;
}  // namespace

void Brush::Awake() {
  // The manager is kept in a handle so that OnDestroy unsubscribes from the same one.
  mInput = InputManager::inst();
  if (InputManager* input = mInput.get()) {
    input->OnClickCallback.Add(this, &Brush::StartMove);
    input->OnDragCallback.Add(this, &Brush::Move);
    input->OnClickEndCallback.Add(this, &Brush::EndMove);
  }
}

void Brush::Start() {
  if (eng::Camera* cam = eng::Camera::main()) {
    // Measured once, as the fallback depth for WorldUnder; without a main camera it stays at 1.
    _camDist = glm::length(transform().position() - cam->transform().position());
  }
}

void Brush::OnDestroy() {
  if (InputManager* input = mInput.get()) {
    input->OnClickCallback.Remove(this, &Brush::StartMove);
    input->OnDragCallback.Remove(this, &Brush::Move);
    input->OnClickEndCallback.Remove(this, &Brush::EndMove);
  }
}

glm::vec3 Brush::WorldUnder(glm::vec2 screen) const {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return transform().position();
  const eng::Ray ray = cam->ScreenPointToRay(screen);
  const float height = (brushTip ? brushTip->position() : transform().position()).y;
  // A view that looks nearly level with the table: fall back to the machine's depth.
  if (std::abs(ray.direction.y) < 1e-4f) return ray.GetPoint(_camDist);
  // Solves origin.y + t * direction.y = height. With the camera at height 10, the tip at 1 and
  // direction.y at -0.5, t is (1 - 10) / -0.5 = 18. A t of zero or less means the plane is not
  // ahead of the camera, so the stored depth is used.
  const float t = (height - ray.origin.y) / ray.direction.y;
  return t > 0.0f ? ray.GetPoint(t) : ray.GetPoint(_camDist);
}

void Brush::StartMove(glm::vec2 startPos) {
  if (!gameObject()->activeInHierarchy()) return;
  if (gameObject()->name() == sanding_step::kMachine && sandingHandler) sandingHandler->FadeoutTutorialLoop();
  _lastPos = WorldUnder(InView(startPos));
}

// The finger may leave the screen's edge; the machine stops a little inside it, in view.
glm::vec2 Brush::InView(glm::vec2 screen) const { return ToolDragPlane::InView(runtime().input(), screen); }

void Brush::Move(glm::vec2 currentScreenPos) {
  if (!gameObject()->activeInHierarchy()) return;
  const glm::vec3 w = WorldUnder(InView(currentScreenPos));
  const glm::vec3 d = w - _lastPos;
  _lastPos = w;
  transform().Translate(glm::vec3(d.x, 0.0f, d.z) * _sensitivity, true);
  KeepOnTheWorkArea();
}

void Brush::KeepOnTheWorkArea() {
  eng::Transform* frame = transform().parent();
  if (!frame || workHalfExtent.x <= 0.0f || workHalfExtent.y <= 0.0f) return;
  const glm::vec3 tip = brushTip ? brushTip->position() : transform().position();
  glm::vec3 local = frame->InverseTransformPoint(tip);
  local.x = std::clamp(local.x, workCentre.x - workHalfExtent.x, workCentre.x + workHalfExtent.x);
  local.z = std::clamp(local.z, workCentre.z - workHalfExtent.y, workCentre.z + workHalfExtent.y);
  transform().SetPosition(transform().position() + frame->TransformPoint(local) - tip);
}

void Brush::EndMove(glm::vec2) {}

void Brush::OnTriggerEnter(eng::Collider* other) {
  if (!other) return;
  if (other->CompareTag(kNailTag) && skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(0, kPressed);
  if (other->CompareTag(kCleanNailTag) && particles) particles->Play();
}

void Brush::OnTriggerExit(eng::Collider* other) {
  if (!other) return;
  if (other->CompareTag(kNailTag) && skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(0, 0.0f);
  if (other->CompareTag(kCleanNailTag) && particles) particles->Stop();
}

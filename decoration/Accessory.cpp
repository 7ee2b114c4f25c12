#include "decoration/Accessory.h"

#include <string>

#include <glm/glm.hpp>

#include "decoration/DecorationNames.h"
#include "decoration/StencilStepHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "framework/AudioController.h"
#include "framework/HapticsManager.h"
#include "framework/InputManager.h"
#include "framework/ToolDragPlane.h"
#include "progress/Progress.h"

namespace {

// The slot index of an accessory object: its name is its one-based number.
int SlotIndexOf(const std::string& name) {
  // Name "3" gives index 2. A name that does not start with a number, or whose number is too large
  // for an int, makes stoi throw, and the -1 returned then fails the caller's range check.
  try {
    return std::stoi(name) - 1;
  } catch (...) {
    return -1;
  }
}

}  // namespace

void Accessory::OnEnable() {
  if (startPos) transform().SetPosition(startPos->position());
  isTargetFound = false;
  isPlaced = false;
  mDragging = false;
  ActivateNailAccessoryParent();
  // Must follow ActivateNailAccessoryParent, which chooses targetPos; earlier, the jewel would
  // take the rotation of the previous slot.
  if (targetPos) transform().SetRotation(targetPos->rotation());
  if (!vibration) vibration = HapticsManager::Find();
  InputManager::MouseDragStarted.Add(this, &Accessory::OnDragStarted);
  InputManager::MouseDragged.Add(this, &Accessory::OnDragged);
  InputManager::MouseDragEnded.Add(this, &Accessory::OnDragEnded);
}

void Accessory::OnDisable() {
  // Mirrors the three Adds in OnEnable, so a jewel switched off and on again hears each drag event
  // once.
  InputManager::MouseDragStarted.Remove(this, &Accessory::OnDragStarted);
  InputManager::MouseDragged.Remove(this, &Accessory::OnDragged);
  InputManager::MouseDragEnded.Remove(this, &Accessory::OnDragEnded);
  mDragging = false;
}

void Accessory::ActivateNailAccessoryParent() {
  for (eng::GameObject* group : nailAccessoryTarget) Show(group, false);
  eng::GameObject* nail = stencilStepHandler ? stencilStepHandler->nailModel : nullptr;
  const std::optional<int> shape = nail ? StencilStepHandler::ShapeIndexOfModel(nail->name()) : std::nullopt;
  eng::GameObject* group = shape ? nailAccessoryTarget[*shape] : nullptr;
  if (group) {
    Show(group, true);
    const bool vip = Progress::Instance().IS_VIP_LEVEL();
    eng::Transform* kind = group->transform().Find(vip ? decoration_set::kVip : decoration_set::kNormal);
    const int slot = SlotIndexOf(gameObject()->name());
    if (kind && slot >= 0 && slot < kind->childCount()) {
      targetPos = kind->GetChild(slot);
      particleEffect1 = targetPos->childCount() > 0 ? targetPos->GetChild(0)->gameObject() : nullptr;
      particleEffect2 = targetPos->childCount() > 1 ? targetPos->GetChild(1)->gameObject() : nullptr;
    } else {
      eng::Debug::LogWarning("Accessory: no slot for accessory \"" + gameObject()->name() + "\" on this nail");
    }
  }
  Show(particleEffect1, true);
}

void Accessory::OnDragStarted(glm::vec2 screen) {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(camera->ScreenPointToRay(screen), hit)) return;
  // Every enabled accessory hears every drag start, so only the one whose own collider was hit may
  // go on.
  if (!hit.collider || !hit.collider->transform().IsChildOf(&transform())) return;
  OnTouchPressed(screen);
}

void Accessory::OnDragged(glm::vec2) {
  // The event passes the drag vector, not a position, so the pointer's place is read from the
  // input.
  if (mDragging) OnTouchDragged(runtime().input().mousePosition());
}

void Accessory::OnDragEnded(glm::vec2) { mDragging = false; }

void Accessory::OnTouchPressed(glm::vec2 screen) {
  if (stencilStepHandler) stencilStepHandler->DisableFTUE();
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  screenPoint = camera->WorldToScreenPoint(transform().position());
  mLastTouch = ToolDragPlane::InView(runtime().input(), screen);
  mDragging = true;
}

void Accessory::OnTouchDragged(glm::vec2 finger) {
  if (isTargetFound) return;
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  // Carried to the screen's edge at most: the jewel never leaves the view. It slides on its own
  // level over the table, under the finger as the camera shows it.
  const glm::vec2 screen = ToolDragPlane::InView(runtime().input(), finger);
  transform().localPosition += ToolDragPlane::LocalDelta(*camera, transform(), mLastTouch, screen);
  mLastTouch = screen;
}

void Accessory::OnTriggerEnter(eng::Collider* other) {
  if (isTargetFound || !other || other->tag() != kTargetTag) return;
  isTargetFound = true;
}

void Accessory::LateUpdate() {
  if (!isTargetFound || isPlaced || !targetPos) return;
  const glm::vec3 target = targetPos->position();
  // Each frame covers a share of the remaining way: at 0.02 s the share is 0.2, so a distance of 1
  // becomes 0.8, then 0.64. The cap at 1 stops a frame longer than 0.1 s from overshooting the
  // slot.
  const glm::vec3 at = glm::mix(transform().position(), target, std::min(1.0f, time().deltaTime * kGlideSpeed));
  transform().SetPosition(at);
  if (glm::distance(at, target) >= landedDistance) return;
  // Set before the effects so that the landing, its sound and its delayed report happen once per
  // placement.
  isPlaced = true;
  Invoke("DelayAccessoryPlaced", kReportDelay, [this] { DelayAccessoryPlaced(); });
  Show(particleEffect2, true);
  if (vibration) vibration->HeavyImpact();
  if (AudioController* audio = AudioController::instance()) audio->PlayAudio(audioClip);
}

void Accessory::DelayAccessoryPlaced() {
  Show(particleEffect1, false);
  Show(particleEffect2, false);
  if (stencilStepHandler) stencilStepHandler->AccessoryPlaced();
}


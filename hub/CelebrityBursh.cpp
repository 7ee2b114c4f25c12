#include "hub/CelebrityBursh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/InputManager.h"
#include "preparation/PreparationNames.h"
#include "preparation/SandingHandler.h"

void CelebrityBursh::Awake() {
  if (InputManager* input = InputManager::inst()) {
    input->OnClickCallback.Add(this, &CelebrityBursh::StartMove);
    input->OnDragCallback.Add(this, &CelebrityBursh::Move);
    subscribedTo_ = input;
  }
  if (eng::Camera* cam = eng::Camera::main()) {
    // Measured once and used as the depth of every screen point, so later changes in the distance
    // to the camera do not alter the drag scale.
    _camDist = glm::length(transform().position() - cam->transform().position());
  }
}

void CelebrityBursh::OnEnable() {
  // The finger's positions reach the tools only while one of them is ready to move.
  if (InputManager* input = InputManager::inst()) input->IS_READY_TO_MOVE = true;
}

void CelebrityBursh::OnDestroy() {
  // The stored pointer is used only if it is still the current input manager; otherwise that
  // manager may already be gone.
  if (subscribedTo_ && subscribedTo_ == InputManager::inst()) {
    subscribedTo_->OnClickCallback.Remove(this, &CelebrityBursh::StartMove);
    subscribedTo_->OnDragCallback.Remove(this, &CelebrityBursh::Move);
  }
  subscribedTo_ = nullptr;
}

glm::vec3 CelebrityBursh::WorldPoint(glm::vec2 screenPos) const {
  eng::Camera* cam = eng::Camera::main();
  // With no camera the last point is returned, so Move sees a zero difference and the object stays
  // put.
  if (!cam) return _lastPos;
  return cam->ScreenToWorldPoint({screenPos.x, screenPos.y, _camDist});
}

void CelebrityBursh::StartMove(glm::vec2 startPos) {
  // Grabbing the sanding machine ends the hint that shows the drag.
  if (gameObject()->name() == sanding_step::kMachine && sandingHandler) sandingHandler->FadeoutTutorialLoop();
  _lastPos = WorldPoint(startPos);
}

void CelebrityBursh::Move(glm::vec2 currentScreenPos) {
  const glm::vec3 p = WorldPoint(currentScreenPos);
  const glm::vec3 d = p - _lastPos;
  _lastPos = p;
  // With sensitivity 1, a world difference of (0.2, 0.1) adds 0.2 to x and takes 0.1 from z; y is
  // unchanged.
  transform().SetPosition(transform().position() + glm::vec3(d.x, 0.0f, -d.y) * _sensitivity);
}

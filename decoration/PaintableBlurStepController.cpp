#include "decoration/PaintableBlurStepController.h"

#include "decoration/PaintableController.h"
#include "engine/core/GameObject.h"
#include "framework/InputManager.h"

void PaintableBlurStepController::Awake() {
  PaintableController::RequestBluringStart.Add(this, [this] {
    Show(handTutorial, true);
    Show(blurStep, true);
  });
  // This listens to drags in general, so one outside the blur pass also lands here and merely
  // hides a hint that is not needed.
  InputManager::MouseDragStarted.Add(this, [this](glm::vec2) { Show(handTutorial, false); });
  PaintableController::RequestBluringFinish.Add(this, [this] { Show(blurStep, false); });
}


/*
 * Reads the pointer once a frame and raises press, drag or release events. The instance callbacks
 * need IS_READY_TO_MOVE, the static events do not. _lastMousePos carries the position from one
 * frame to the next, so that a drag can be given as a difference.
 */
#include "framework/InputManager.h"

#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Runtime.h"

InputManager* InputManager::inst() { return eng::OneInstance<InputManager>::Get(); }

void InputManager::Awake() {
  // The first one stays; a second one removes only itself, with a warning.
  if (!eng::OneInstance<InputManager>::Claim(this, eng::InstanceRule::KeepFirst,
                                             "More then one InputManager was created, destroying duplicates")) {
    return;
  }
  runtime().scenes().DontDestroyOnLoad(gameObject());
}

void InputManager::OnDestroy() {
  eng::OneInstance<InputManager>::Release(this);
}

void InputManager::Update() {
  const eng::Input& input = runtime().input();
  if (input.IsPointerOverUI()) return;
  const glm::vec2 pos = input.mousePosition();
  if (input.GetMouseButtonDown(0)) {
    _startMousePos = _lastMousePos = pos;
    if (IS_READY_TO_MOVE && !OnClickCallback.Empty()) OnClickCallback.Invoke(pos);
    MouseDragStarted.Invoke(pos);
  } else if (input.GetMouseButton(0)) {
    if (IS_READY_TO_MOVE && !OnDragCallback.Empty()) OnDragCallback.Invoke(pos);
    // A height of zero is replaced by 1 to avoid dividing by zero.
    const float height = static_cast<float>(input.screenHeight() > 0 ? input.screenHeight() : 1);
    // Both axes are divided by the height, so a distance counts the same in either direction: 108
    // pixels on a 1080-pixel screen give 0.1, negative when the coordinate grows.
    MouseDragged.Invoke((_lastMousePos - pos) / height);
    _lastMousePos = pos;
  } else if (input.GetMouseButtonUp(0)) {
    if (IS_READY_TO_MOVE && !OnClickEndCallback.Empty()) OnClickEndCallback.Invoke(pos);
    _lastMousePos = pos;
    MouseDragEnded.Invoke(pos);
  }
}

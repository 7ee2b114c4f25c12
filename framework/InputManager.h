#pragma once
// Turns the single touch into the tools' positional callbacks (only while a tool is ready to
// move) and normalised drag events (always). Touches over the user interface produce nothing.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class InputManager : public eng::ComponentOf<InputManager> {
 public:
  // Touch began (screen position), finger moved ((previous - current) / screen height), ended.
  static inline eng::Event<glm::vec2> MouseDragStarted;
  static inline eng::Event<glm::vec2> MouseDragged;
  static inline eng::Event<glm::vec2> MouseDragEnded;

  static InputManager* inst();

  // Callbacks of the active tool, in screen pixels.
  eng::Event<glm::vec2> OnClickCallback;
  eng::Event<glm::vec2> OnDragCallback;
  eng::Event<glm::vec2> OnClickEndCallback;
  bool IS_READY_TO_MOVE = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  glm::vec2 _lastMousePos{0.0f};
  glm::vec2 _startMousePos{0.0f};
};

#pragma once
// The words of a drag step that say which way to drag its tool: they show when the tool comes
// out (and again each time the step asks for a new stroke), and go at the finger's first drag or
// when the tool is put away.
#include "engine/core/Component.h"

class DragHint : public eng::ComponentOf<DragHint> {
 public:
  eng::Ref<eng::GameObject> hint;
  bool showOnEnable = true;  // false: only Ask shows the words

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // A new stroke is asked for: the words show again.
  void Ask();
};

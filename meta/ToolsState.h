#pragma once
// The filers, stickers and machines screen, reached from the salon front; Back (or the back key)
// returns there.
#include "framework/ScreenState.h"

class ToolsUi;

class ToolsState : public eng::ComponentOf<ToolsState, ScreenState> {
 public:
  eng::Ref<ToolsUi> mToolUi;

  void Awake() override;
  void GoBack();
};

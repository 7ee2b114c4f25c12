#pragma once
// The filers, stickers and machines screen, reached from the salon front; Back (or the back key)
// returns there.
#include "framework/ScreenState.h"

class ToolsUi;

class ToolsState : public eng::ComponentOf<ToolsState, ScreenState> {
 public:
  ToolsUi* mToolUi = nullptr;

  void Awake() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
  void GoBack();
};

#pragma once
// The tool unlock phase passes at once: new filers, stickers and machines are not announced
// after a level.
#include "rewards/PassingUnlockState.h"

class ToolUnlockState : public eng::ComponentOf<ToolUnlockState, PassingUnlockState> {
 public:
  eng::GameObject* mToolUnlockUi = nullptr;  // kept hidden

  void RemapReferences(const eng::ObjectRemap& remap) override;

 protected:
  eng::GameObject* unlockUi() const override { return mToolUnlockUi; }
  const char* enterLine() const override;
};

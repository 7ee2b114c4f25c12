#pragma once
// The tool unlock phase passes at once: new filers, stickers and machines are not announced
// after a level.
#include "rewards/PassingUnlockState.h"

class ToolUnlockState : public eng::ComponentOf<ToolUnlockState, PassingUnlockState> {
 public:
  eng::Ref<eng::GameObject> mToolUnlockUi;  // kept hidden


 protected:
  eng::GameObject* unlockUi() const override { return mToolUnlockUi; }
  const char* enterLine() const override;
};

#pragma once
// The item unlock phase passes at once: new nail shapes and powders are not announced after a
// level (the score screen shows how close the next one is).
#include "rewards/PassingUnlockState.h"

class ItemUnlockState : public eng::ComponentOf<ItemUnlockState, PassingUnlockState> {
 public:
  eng::Ref<eng::GameObject> mItemUnlockUi;  // kept hidden


 protected:
  eng::GameObject* unlockUi() const override { return mItemUnlockUi; }
  const char* enterLine() const override;
};

/*
 * Supplies the hidden screen and debug line that PassingUnlockState needs for the item phase.
 */
#include "rewards/ItemUnlockState.h"

const char* ItemUnlockState::enterLine() const { return "---> Item state"; }

void ItemUnlockState::RemapReferences(const eng::ObjectRemap& remap) {
  // The base call remaps the quit dialog, which this class does not list itself.
  PassingUnlockState::RemapReferences(remap);
  remap(mItemUnlockUi);
}

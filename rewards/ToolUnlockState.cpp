/*
 * Gives a null enter line and remaps the tool UI after the base's references.
 */
#include "rewards/ToolUnlockState.h"

const char* ToolUnlockState::enterLine() const { return nullptr; }

void ToolUnlockState::RemapReferences(const eng::ObjectRemap& remap) {
  PassingUnlockState::RemapReferences(remap);
  remap(mToolUnlockUi);
}

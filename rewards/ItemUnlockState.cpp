#include "rewards/ItemUnlockState.h"

const char* ItemUnlockState::enterLine() const { return "---> Item state"; }


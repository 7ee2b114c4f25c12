#include "rewards/ToolUnlockState.h"

const char* ToolUnlockState::enterLine() const { return nullptr; }


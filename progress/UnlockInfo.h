#pragma once
// How far the player is between the last item unlock and the next one (the hub's unlock bar).
#include "progress/Item.h"

struct UnlockInfo {
  float unlockProgressRatio = 0.0f;
  Item nextItem;  // not valid when nothing is left to unlock
  int lower_bound = 0;  // level of the last unlock
  int upper_bound = 0;  // level of the next unlock
  float unlockDoneProgressRatio = 0.0f;  // the ratio one level further on
};

/*
 * Holds the current haptics device in a function-local static; installing null puts a silent
 * device back, so Device() has one to dereference.
 */
#include "engine/core/Haptics.h"

namespace eng {

namespace {
std::shared_ptr<HapticsDevice>& Slot() {
  static std::shared_ptr<HapticsDevice> device = std::make_shared<SilentHaptics>();
  return device;
}
}  // namespace

HapticsDevice& Haptics::Device() { return *Slot(); }

void Haptics::Install(std::shared_ptr<HapticsDevice> device) {
  Slot() = device ? std::move(device) : std::make_shared<SilentHaptics>();
}

}  // namespace eng

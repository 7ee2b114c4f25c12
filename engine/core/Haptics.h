#pragma once
// Haptic feedback: short rumbles of three strengths. On a phone this is the vibration motor; on
// the desktop a game controller's rumble when one is connected, otherwise nothing.
#include <memory>
#include <vector>

namespace eng {

enum class HapticStrength { Light, Medium, Heavy };

class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  virtual bool Available() const = 0;
  virtual void Impact(HapticStrength strength) = 0;
};

// The device of this run; a silent one until a backend installs a real one. Tests install a
// recording device to check what fired.
class Haptics {
 public:
  static HapticsDevice& Device();
  static void Install(std::shared_ptr<HapticsDevice> device);
};

class SilentHaptics : public HapticsDevice {
 public:
  bool Available() const override { return false; }
  void Impact(HapticStrength) override {}
};

class RecordingHaptics : public HapticsDevice {
 public:
  bool Available() const override { return true; }
  void Impact(HapticStrength strength) override { impacts.push_back(strength); }
  std::vector<HapticStrength> impacts;
};

}  // namespace eng

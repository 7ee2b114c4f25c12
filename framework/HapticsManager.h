#pragma once
// The haptics object of the scene ("HapticsManager"): light, medium and heavy impacts that fire
// only while the player's haptics setting is on.
#include "engine/core/Component.h"

class HapticsManager : public eng::ComponentOf<HapticsManager> {
 public:
  static constexpr const char* kObjectName = "HapticsManager";
  // The haptics component of the scene object named "HapticsManager", or null.
  static HapticsManager* Find();

  void LightImpact();
  void MediumImpact();
  void HeavyImpact();
};

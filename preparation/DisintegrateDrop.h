#pragma once
// A droplet of ink that sticks to the brush tip when the tip touches it: from then on it travels
// with the brush and the tip's painter counts it. Only the tip (tagged "brushTip") catches it,
// and only once; the template droplet (named "droplet") never sticks.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsListener.h"

class DisintegrateDrop : public eng::ComponentOf<DisintegrateDrop>, public eng::PhysicsListener {
 public:
  static constexpr const char* kTipTag = "brushTip";
  static constexpr const char* kTemplateName = "droplet";

  bool startDisintegrating = false;
  bool startMelting = false;
  eng::Ref<eng::GameObject> tipBrush;

  void OnTriggerEnter(eng::Collider* other) override;

};

#pragma once
// The sanding machine's spinning tip (a trigger volume): every loose bit it touches is knocked
// off and counted; every third bit gives a haptic tick and a scrape sound, and the dust flies.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsListener.h"

namespace eng {
class ParticleSystem;
}
class HapticsManager;
class SandingHandler;

class Particles : public eng::ComponentOf<Particles>, public eng::PhysicsListener {
 public:
  // Bits between two haptic ticks (the tick comes on the bit after this many).
  static constexpr int kBitsPerTick = 2;

  eng::Ref<eng::GameObject> particleObj;  // carries the dust particle system
  eng::Ref<SandingHandler> sandingHandler;
  eng::Ref<HapticsManager> vibration;     // found in the scene when not set
  // Short scrapes; entry 0 is the machine's idle sample and is never played here.
  std::vector<std::shared_ptr<eng::AudioClip>> audioClips;
  bool isVibrating = false;
  bool inContact = false;
  int vibration_cntr = 0;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(eng::Collider* other) override;
  void OnTriggerExit(eng::Collider* other) override;
  eng::ParticleSystem* dust() const;

 private:
  void Tick();
};

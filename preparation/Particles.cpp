#include "preparation/Particles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/AudioController.h"
#include "framework/HapticsManager.h"
#include "preparation/DirtParticles.h"
#include "preparation/PreparationNames.h"
#include "preparation/SandingHandler.h"
#include "progress/Progress.h"

namespace {
constexpr const char* kDirtTag = sanding_tags::kFlake;
}

void Particles::Awake() {
  if (!vibration) vibration = HapticsManager::Find();
}

void Particles::OnEnable() {
  if (!particleObj) return;
  particleObj->SetActive(true);
  // The dust object is active but stopped, so nothing flies until the first bit is touched.
  if (eng::ParticleSystem* ps = dust()) ps->Stop();
}

eng::ParticleSystem* Particles::dust() const {
  return particleObj ? particleObj->GetComponent<eng::ParticleSystem>() : nullptr;
}

void Particles::OnTriggerEnter(eng::Collider* other) {
  if (!other || !other->CompareTag(kDirtTag)) return;
  auto* bit = other->gameObject()->GetComponent<DirtParticles>();
  // A bit already marked as removed is ignored, so it is neither ticked nor counted again.
  if (!bit || bit->IsRemoved) return;
  Tick();
  bit->FallOff();
  // Play is skipped while dust is still being emitted, so quick touches do not restart it.
  if (eng::ParticleSystem* ps = dust(); ps && !ps->isEmitting()) ps->Play();
  if (sandingHandler) sandingHandler->CountRemovedParticles();
}

void Particles::OnTriggerExit(eng::Collider* other) {
  if (!other || !other->CompareTag(kDirtTag)) return;
  eng::Debug::Log("not in contact");
  inContact = false;
}

void Particles::Tick() {
  // The counter passes through 1 and 2 in silence; the third bit makes it 3, which resets it and
  // ticks.
  if (++vibration_cntr <= kBitsPerTick) return;
  vibration_cntr = 0;
  if (vibration) vibration->MediumImpact();
  if (!Progress::Instance().SoundStatus() || audioClips.size() < 2) return;
  // Entries 1 to 4 are the scrapes.
  const int last = std::min<int>(4, static_cast<int>(audioClips.size()) - 1);
  // At least two clips are needed for a valid range; with three clips, last is 2 and the draw is 1
  // or 2.
  const auto& clip = audioClips[static_cast<std::size_t>(runtime().random().RangeInclusive(1, last))];
  if (AudioController* audio = AudioController::instance(); audio && clip) audio->PlayAudio2(clip);
}

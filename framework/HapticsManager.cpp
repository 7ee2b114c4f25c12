/*
 * Passes impacts of three strengths to the device through one shared check of the setting.
 */
#include "framework/HapticsManager.h"

#include "engine/core/Haptics.h"
#include "engine/core/Runtime.h"
#include "progress/Progress.h"

namespace {
void Fire(eng::HapticStrength strength) {
  // The setting is read at each impact, so a change counts from the next one.
  if (Progress::Instance().HapticsStatus()) eng::Haptics::Device().Impact(strength);
}
}  // namespace

HapticsManager* HapticsManager::Find() {
  eng::Runtime* rt = eng::Runtime::TryCurrent();
  if (!rt) return nullptr;
  eng::GameObject* go = rt->scenes().Find(kObjectName);
  // Null also when the object exists but lacks the component.
  return go ? go->GetComponent<HapticsManager>() : nullptr;
}

void HapticsManager::LightImpact() { Fire(eng::HapticStrength::Light); }
void HapticsManager::MediumImpact() { Fire(eng::HapticStrength::Medium); }
void HapticsManager::HeavyImpact() { Fire(eng::HapticStrength::Heavy); }

#include "framework/SaveFailureNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OneInstance.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "framework/LocalizationManager.h"
#include "services/DNVelaManager.h"

SaveFailureNotice* SaveFailureNotice::instance() { return eng::OneInstance<SaveFailureNotice>::Get(); }

void SaveFailureNotice::Awake() {
  if (!eng::OneInstance<SaveFailureNotice>::Claim(this, eng::InstanceRule::KeepFirstObject)) return;
  if (!transform().parent()) runtime().scenes().DontDestroyOnLoad(gameObject());
}

void SaveFailureNotice::OnDestroy() { eng::OneInstance<SaveFailureNotice>::Release(this); }

void SaveFailureNotice::Update() {
  eng::Preferences& prefs = runtime().prefs();
  const bool failing = !prefs.lastWriteOk();
  if (failing && !wasFailing_ && !shown_) {
    shown_ = true;
    eng::Debug::LogError("Progress cannot be saved to " + prefs.file().string() +
                         "; the game goes on and keeps this run's progress in memory");
    const LocalizationManager* texts = LocalizationManager::instance();
    const std::string text = texts ? texts->GetLocalizedValue(TEXT_KEY) : std::string(TEXT_KEY);
    if (DNVelaManager* vela = DNVelaManager::instance()) vela->ShowTip(text);
  }
  wasFailing_ = failing;
}

#include "framework/SaveFailureNotice.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "framework/LocalizationManager.h"
#include "services/DNVelaManager.h"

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

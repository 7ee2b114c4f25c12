/*
 * Looks up the text for the key on enable and again on start, until one attempt finds both the
 * label and the localisation manager.
 */
#include "framework/LocalizedText.h"

#include "engine/ui/Text.h"
#include "framework/LocalizationManager.h"

void LocalizedText::OnEnable() {
  if (!mApplied) Apply();
}

void LocalizedText::Start() {
  if (!mApplied) Apply();
}

void LocalizedText::Apply() {
  auto* label = GetComponent<eng::Text>();
  LocalizationManager* loc = LocalizationManager::instance();
  if (!label || !loc) return;
  label->text = loc->GetLocalizedValue(key);
  mApplied = true;
}

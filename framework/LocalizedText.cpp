#include "framework/LocalizedText.h"

#include "engine/ui/Text.h"
#include "framework/LocalizationManager.h"

void LocalizedText::Start() {
  auto* label = GetComponent<eng::Text>();
  LocalizationManager* loc = LocalizationManager::instance();
  if (label && loc) label->text = loc->GetLocalizedValue(key);
}

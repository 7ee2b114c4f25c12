/*
 * Writes the saved currency into the header text, once in Awake and again on each change event.
 */
#include "framework/HeaderUi.h"

#include <string>

#include "engine/ui/Text.h"
#include "progress/Progress.h"
#include "services/DNVelaManager.h"

void HeaderUi::Awake() {
  UpdateText();
  Progress::Instance().OnCurrencyChanged.Add(this, &HeaderUi::UpdateText);
  subscribed_ = true;
}

void HeaderUi::OnDestroy() {
  if (subscribed_) Progress::Instance().OnCurrencyChanged.Remove(this, &HeaderUi::UpdateText);
}

void HeaderUi::UpdateText() {
  Progress& progress = Progress::Instance();
  // The publisher's test builds play with a full purse.
  DNVelaManager* vela = DNVelaManager::instance();
  // 49999 becomes 99999, while 50000 stays. The new amount is above the limit, so a repeated call
  // does not set it again.
  if (vela && vela->GetChannel() && progress.Currency() <= 49999) progress.SetCurrency(99999);
  if (mCurrencyText) mCurrencyText->text = std::to_string(progress.Currency());
}

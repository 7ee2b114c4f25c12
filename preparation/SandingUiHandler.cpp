/*
 * Switches the praise lines off when the screen opens and one of them on when asked; without a
 * parent or children both calls do nothing.
 */
#include "preparation/SandingUiHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

void SandingUiHandler::OnEnable() {
  if (!endMessagesParent) return;
  for (int i = 0; i < endMessagesParent->childCount(); ++i) endMessagesParent->GetChild(i)->gameObject()->SetActive(false);
}

void SandingUiHandler::ShowEndMessage() {
  if (!endMessagesParent || endMessagesParent->childCount() == 0) return;
  const int pick = runtime().random().Range(0, endMessagesParent->childCount());
  endMessagesParent->GetChild(pick)->gameObject()->SetActive(true);
}

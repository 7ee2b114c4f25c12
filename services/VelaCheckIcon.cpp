/*
 * Deactivates its own object on an exact "0"; an empty answer or "false" leaves it active.
 */
#include "services/VelaCheckIcon.h"

#include "engine/core/GameObject.h"
#include "services/CoreManager.h"

void VelaCheckIcon::OnEnable() {
  if (CoreManager::GetCustomSwitch("vlogo") == "0") gameObject()->SetActive(false);
}

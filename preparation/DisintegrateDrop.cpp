/*
 * Catches a droplet on first contact with the brush tip, attaches it and adds it to the painter's
 * count.
 */
#include "preparation/DisintegrateDrop.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "preparation/InkTipPainter.h"

void DisintegrateDrop::OnTriggerEnter(eng::Collider* other) {
  if (!other || startDisintegrating) return;
  eng::GameObject* tip = other->gameObject();
  if (!tip->CompareTag(kTipTag) || gameObject()->name() == kTemplateName) return;
  // Set first, so further contacts cannot count the droplet twice.
  startDisintegrating = true;
  transform().SetParent(&tip->transform(), true);
  tipBrush = tip;
  if (auto* painter = tip->GetComponent<InkTipPainter>()) ++painter->dropCounter;
}

#include "rewards/RewardVideo.h"

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "rewards/RewardScreenNames.h"
#include "services/DNVelaManager.h"

namespace reward_video {

void Play(eng::Component& screen, const char* placement, const char* noFacade, std::function<void()> watched) {
  DNVelaManager* vela = DNVelaManager::instance();
  if (!vela) {
    eng::Debug::LogWarning(noFacade);
    return;
  }
  // The video may end after the screen has closed or gone with its scene.
  eng::Handle<eng::Component> self(&screen);
  vela->OnShowAd(placement, [self, watched = std::move(watched)] {
    eng::Component* shown = self.get();
    if (shown && shown->isActiveAndEnabled()) watched();
  });
}

void SetInteractable(eng::GameObject* button, bool on) {
  if (auto* b = button ? button->GetComponent<eng::Button>() : nullptr) b->interactable = on;
}

void Shake(eng::GameObject* button, bool on) {
  if (auto* animator = button ? button->GetComponent<eng::Animator>() : nullptr) animator->SetBool(reward_animation::kStopShake, !on);
}

}  // namespace reward_video

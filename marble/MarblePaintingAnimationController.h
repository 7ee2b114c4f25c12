#pragma once
// The finger that is dipped: waits while pouring ("Await") and dips when the dip starts ("Dip");
// the dip clip calls OnDipped at the moment of contact.
#include "engine/animation/AnimationEventListener.h"
#include "engine/core/Component.h"
#include "marble/MarbleNames.h"
#include "progress/MarblePaintingSubState.h"

namespace eng {
class Animator;
}
class HapticsManager;

class MarblePaintingAnimationController : public eng::ComponentOf<MarblePaintingAnimationController>,
                                          public eng::AnimationEventListener {
 public:
  eng::Ref<eng::Animator> _animatorCached;
  eng::Ref<HapticsManager> vibration;

  void Awake() override;
  void OnDipped();
  void OnAnimationEvent(std::string_view function) override {
    if (function == marble_animation::kOnDipped) OnDipped();
  }

 private:
  void OnStepStarted(MarblePaintingSubState s);
};

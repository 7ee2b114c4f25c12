#include "content/rewards/RewardAnimations.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/AnimationCurve.h"
#include "rewards/RewardScreenNames.h"

namespace reward_animations {

namespace {
// Holds x and y scale at 1 rather than animating nothing, so an object left mid-pulse returns to
// its normal size.
std::shared_ptr<eng::AnimationClip> Still(const char* name) {
  auto clip = std::make_shared<eng::AnimationClip>(name, true);
  for (int axis = 0; axis < 2; ++axis) clip->AddCurve(eng::AnimationBinding::LocalScale("", axis), eng::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
  clip->SetLength(1.0f);
  return clip;
}
}  // namespace

std::shared_ptr<eng::AnimatorController> Pulse() {
  auto pulse = std::make_shared<eng::AnimationClip>("pulse", true);
  for (int axis = 0; axis < 2; ++axis) {
    pulse->AddCurve(eng::AnimationBinding::LocalScale("", axis),
                    eng::AnimationCurve({{0.0f, 1.0f}, {0.45f, 1.08f}, {0.9f, 1.0f}}));
  }
  pulse->SetLength(0.9f);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddParameter(reward_animation::kPulsate, eng::AnimatorParameterType::Bool);
  controller->AddState("still", Still("still"));
  controller->AddState("pulse", pulse);
  controller->AddTransition("still", "pulse").If(reward_animation::kPulsate).Duration(0.1f);
  controller->AddTransition("pulse", "still").IfNot(reward_animation::kPulsate).Duration(0.1f);
  return controller;
}

std::shared_ptr<eng::AnimatorController> Shake() {
  auto shake = std::make_shared<eng::AnimationClip>("shake", true);
  shake->AddCurve(eng::AnimationBinding::LocalEuler("", 2),
                  eng::AnimationCurve({{0.0f, 0.0f}, {0.08f, 6.0f}, {0.16f, -6.0f}, {0.24f, 4.0f}, {0.32f, 0.0f}, {1.4f, 0.0f}}));
  shake->SetLength(1.4f);
  auto still = std::make_shared<eng::AnimationClip>("steady", true);
  still->AddCurve(eng::AnimationBinding::LocalEuler("", 2), eng::AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
  still->SetLength(1.0f);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddParameter(reward_animation::kStopShake, eng::AnimatorParameterType::Bool);
  controller->AddState("shake", shake);
  controller->AddState("steady", still);
  controller->AddTransition("shake", "steady").If(reward_animation::kStopShake).Duration(0.0f);
  controller->AddTransition("steady", "shake").IfNot(reward_animation::kStopShake).Duration(0.0f);
  return controller;
}

std::shared_ptr<eng::AnimatorController> CoinBounce() {
  auto bounce = std::make_shared<eng::AnimationClip>(reward_animation::kCoinBounce);
  for (int axis = 0; axis < 2; ++axis) {
    bounce->AddCurve(eng::AnimationBinding::LocalScale("", axis),
                     eng::AnimationCurve({{0.0f, 1.0f}, {0.12f, 1.25f}, {0.3f, 0.95f}, {0.45f, 1.0f}}));
  }
  bounce->SetLength(0.45f);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddState("idle", Still("idle"));
  controller->AddState(reward_animation::kCoinBounce, bounce);
  controller->AddTransition(reward_animation::kCoinBounce, "idle").ExitTime(1.0f).Duration(0.0f);
  return controller;
}

}  // namespace reward_animations

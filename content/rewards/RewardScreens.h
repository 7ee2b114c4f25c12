#pragma once
// The reward screens on the main canvas, under one root "RewardScreens" that sits just below the
// coin header: the celebration (the customer's reaction and the Next button), the score (the
// next-unlock bar, three star slots, the likes, the coin panel, the regular and the VIP layouts
// with their video buttons, two skip buttons), the tip jar (day caption, rays, jar, coins, video
// and skip buttons), the prize wheel (six slots, pointer, Spin button, reward popup with spin
// again, continue and skip), and the white camera flash of the score. All built hidden, with
// their buttons bound.
namespace eng {
class GameObject;
}
class ScoringUi;
class SpinWheelUi;
class TipJarUi;

struct RewardScreens {
  eng::GameObject* root = nullptr;
  eng::GameObject* celebration = nullptr;
  eng::GameObject* reaction = nullptr;  // "txt_response": the reaction card, pulses
  eng::GameObject* nextButton = nullptr;
  eng::GameObject* scoring = nullptr;
  ScoringUi* scoringUi = nullptr;
  eng::GameObject* cameraFlash = nullptr;
  eng::GameObject* tipJar = nullptr;
  TipJarUi* tipJarUi = nullptr;
  eng::GameObject* wheel = nullptr;
  SpinWheelUi* wheelUi = nullptr;
};

// `coinTarget` is where the coins fly: the coin of the header's counter.
RewardScreens BuildRewardScreens(eng::GameObject* canvas, eng::GameObject* coinTarget);

#pragma once
// Tuning of the pouring step: the paint colours offered and how a drop spreads.
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Mathf.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

struct PouringColorConfig {
  std::shared_ptr<eng::Sprite> uiSprite;
  eng::Color paintColor{1.0f};
};

struct PouringConfig {
  eng::GameObject* changeColorButtonPrefab = nullptr;  // template of one colour button
  std::vector<PouringColorConfig> colors;              // in button order; the first is preselected
  bool autopourDropletOnColorChosen = false;
  int minimumDropletsAmountToFinishStep = 6;
  float dropletDelay = 0.33f;       // s from the tap to the start of the spreading
  int dropletPower = 16;            // rings pushed per drop
  float dropletSpreadTime = 0.5f;   // s
  eng::AnimationCurve dropletSpreadAnimation = eng::AnimationCurve::Linear(0, 0, 1, 1);
  float dropletsMinInterval = 1.0f; // s between two tapped drops
  int tutorialMinInterval = 2;      // colour choices after which the tutorial hands stop
};

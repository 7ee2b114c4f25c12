#pragma once
// The 3D set of a level, laid on the salon's manicure table around the hand rest: the work mat
// (the level's backdrop, recoloured per customer), the tool tray, the customer's hands and the
// four step scenes of the play phases. Everything sits in the hand rest's frame (+z from the
// wrist to the fingertips, y up) under "GamePlayScene", which starts hidden.
#include <vector>

#include "engine/core/Mathf.h"

namespace eng {
class GameObject;
class Scene;
class Transform;
}  // namespace eng
class FilingSystem;
class PowderStepHandler;
class SandingHandler;
class StencilStepHandler;

struct PlaySet {
  eng::GameObject* root = nullptr;                 // "GamePlayScene"
  eng::GameObject* workTable = nullptr;            // the mat and the tool tray
  eng::GameObject* background = nullptr;           // "WorkMat": its shared material takes the backdrop colour
  eng::GameObject* handModel1 = nullptr;           // holds the hand "Hand"
  eng::GameObject* handModel2 = nullptr;           // a second hand, kept hidden
  eng::GameObject* handModelAllFingers = nullptr;  // the five-finger hand held up for the celebration

  eng::GameObject* sandingStep = nullptr;
  eng::GameObject* powderingStep = nullptr;
  eng::GameObject* filingStep = nullptr;
  eng::GameObject* stencilStep = nullptr;
  SandingHandler* sandingHandler = nullptr;
  PowderStepHandler* powderingStepHandler = nullptr;
  FilingSystem* filingSystem = nullptr;
  StencilStepHandler* stencilStepHandler = nullptr;
  eng::Transform* nailHolder = nullptr;  // where the worked nail sits
};

// Skin tones of the customers' hands (the customers' own six) and the backdrop colours; the last
// backdrop colour is the VIP customers' gold.
std::vector<eng::Color> PlaySkinColors();
std::vector<eng::Color> PlayBackdropColors();

// Builds the set under the hand rest, hidden. `handShowcase` is where the five-finger hand is held up.
PlaySet BuildPlaySet(eng::Scene& scene, eng::Transform* handRest, eng::Transform* handShowcase);

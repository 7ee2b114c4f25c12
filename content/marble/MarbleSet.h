#pragma once
// Marble painting's scene: the water in the salon's bowl (ring surface, fluid surface with the
// finger's dent), the pouring tool, the needle, the finger that is dipped, the three step
// windows with the colour row and the step buttons, the paint colours and every tuning curve.
// The decoration screen's marble button is hooked up by HangMarbleStartButton.
#include <memory>

#include "marble/DippingConfig.h"
#include "marble/MarblePaintingConfig.h"
#include "marble/PouringConfig.h"
#include "marble/StiringConfig.h"

namespace eng {
class Button;
class GameObject;
class Scene;
class Transform;
}  // namespace eng
class CameraManager;
class MarblePaintingController;
class PlayPhasesControl;
class StartMarblePaintingStepButtonView;
class StencilStepHandler;
namespace StableFluids {
class Fluid;
}

struct MarbleSet {
  eng::GameObject* root = nullptr;      // "MarblePainting": the controllers
  eng::GameObject* liquid = nullptr;    // the painted water, shown from pouring on
  eng::GameObject* ui = nullptr;        // the step windows
  eng::GameObject* pouringWindow = nullptr;
  eng::GameObject* colorRow = nullptr;  // the colour buttons are its children
  eng::Button* finishPouring = nullptr;
  eng::Button* finishStirring = nullptr;
  MarblePaintingController* controller = nullptr;
  StableFluids::Fluid* fluid = nullptr;
  eng::GameObject* finger = nullptr;
  std::shared_ptr<MarblePaintingConfig> config;
  std::shared_ptr<PouringConfig> pouring;
  std::shared_ptr<StiringConfig> stiring;
  std::shared_ptr<DippingConfig> dipping;
};

// The paint colours offered, in button order.
const std::vector<eng::Color>& MarblePaintColors();

// Builds everything under `bowlSurface` (the centre of the bowl's water) and `canvas`;
// `cameras` (optional) follows the steps.
MarbleSet BuildMarbleSet(eng::Scene& scene, eng::Transform* bowlSurface, eng::GameObject* canvas, CameraManager* cameras);

// The nail being decorated receives the pattern: each marble painting puts the pattern view on
// the decoration step's nail of that level (the decoration step later copies the nail's look
// onto the five fingers).
void MarbleTheDecoratedNail(StencilStepHandler* step);

// Makes `button` (the decoration screen's marble button) start pouring and hide `stencilPanel`.
StartMarblePaintingStepButtonView* HangMarbleStartButton(eng::Button* button, eng::GameObject* stencilPanel,
                                                          PlayPhasesControl* phases);

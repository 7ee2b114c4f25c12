#pragma once
// Marble painting on water: runs its three steps (pouring, stirring, dipping) on request of the
// start buttons, swaps the surface's material between the ring look and the fluid look, and
// when the dip is over turns the surface picture into the nail's pattern and ends the painting.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "marble/MarblePaintingConfig.h"
#include "progress/MarblePaintingSubState.h"

namespace eng {
class Renderer;
}

class MarblePaintingController : public eng::ComponentOf<MarblePaintingController> {
 public:
  std::shared_ptr<MarblePaintingConfig> config;
  eng::Ref<eng::GameObject> liquid;
  eng::Ref<eng::Renderer> surfaceRenderer;
  eng::Color _currentBaseNailColor{1.0f};

  static inline eng::Event<MarblePaintingSubState> StepStarted;
  static inline eng::Event<MarblePaintingSubState> StepFinished;
  static inline eng::Event<> MarblePaintingStepFinished;
  static inline eng::Event<> RequestSimulationStart;
  static inline eng::Event<> RequestSimulationStop;
  static inline eng::Event<std::shared_ptr<eng::Texture>> RequestTextureApply;

  void Awake() override;
  void OnStepRequested(MarblePaintingSubState step);
  // The nail's pattern from the surface: clean water becomes the nail's own colour, paint keeps
  // its colour, thin paint blends between the two.
  void RemoveWaterColorFromTexture();
  static eng::Color NailPatternPixel(eng::Color surface, eng::Color baseNail, float waterAlpha);

 private:
  void OnApplyRequested();
  void OnDippingFinished();
  void OnBaseNailColorDefined(eng::Color c) { _currentBaseNailColor = c; }
  void UseSurfaceMaterial(const std::shared_ptr<eng::Material>& source);
};

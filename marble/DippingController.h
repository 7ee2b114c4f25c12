#pragma once
// The dip: a fixed animation of the finger into the water. The surface dents along the dent
// curve; at applyTime the pattern goes onto the nail, at dippingAnimationTime the dip is over.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "marble/DippingConfig.h"
#include "progress/MarblePaintingSubState.h"

class DippingController : public eng::ComponentOf<DippingController> {
 public:
  std::shared_ptr<DippingConfig> config;
  bool _dippingInProgress = false;
  bool _applyRequested = false;
  float _dippingAnimationTimer = 0.0f;

  static inline eng::Event<> DippingStarted;
  static inline eng::Event<> DippingFinished;
  static inline eng::Event<float> FluidShapeRequested;
  static inline eng::Event<> ApplyRequested;

  void Awake() override;
  void Update() override;

 private:
  void OnStepStarted(MarblePaintingSubState s);
};

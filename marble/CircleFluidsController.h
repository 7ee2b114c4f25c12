#pragma once
// The water while pouring: 256 concentric colour rings. Every drop pushes new rings of its colour
// into the centre, paced by the spread curve, and the older rings move outward. When pouring
// ends the rings are baked into the surface picture the fluid starts from.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "marble/MarblePaintingConfig.h"
#include "marble/PouringConfig.h"
#include "progress/MarblePaintingSubState.h"

namespace eng {
class Renderer;
}

class CircleFluidsController : public eng::ComponentOf<CircleFluidsController> {
 public:
  static constexpr int kRings = 256;

  std::shared_ptr<MarblePaintingConfig> config;
  std::shared_ptr<PouringConfig> pouringConfig;
  eng::Ref<eng::Renderer> fluidRenderer;
  std::array<eng::Color, kRings> _colors{};
  eng::Color _currentColor{1.0f};
  float _timer = 0.0f;
  int _pushedAmount = 0;
  int _dropletsDroppedAmount = 0;

  static inline eng::Event<int, int> DropletsDroppedAmountChanged;

  void Awake() override;
  void Update() override;
  // The rings as a picture of resolution x resolution texels (ring index by squared distance).
  void GenerateTextureOnCPU();

 private:
  void OnStepStarted(MarblePaintingSubState s);
  void OnStepFinished(MarblePaintingSubState s);
  void OnColorChanged(eng::Color c);
  void OnDropletRequested();
  void PushRing();
  void SendColors();
  int Power() const { return pouringConfig ? pouringConfig->dropletPower : 16; }
};

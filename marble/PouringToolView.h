#pragma once
// The pouring tool over the water: plays "ChangeColor" when a colour is chosen and "Drip" when
// a drop falls.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "marble/PouringConfig.h"

namespace eng {
class Animator;
}

class PouringToolView : public eng::ComponentOf<PouringToolView> {
 public:
  std::shared_ptr<PouringConfig> config;
  eng::Ref<eng::Animator> _animator;

  void Awake() override;

 private:
  void OnColorChanged(eng::Color c);
  void OnDropletRequested();
};

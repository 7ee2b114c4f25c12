#pragma once
// The row of colour buttons: one button per paint colour of the pouring config, in order.
#include <memory>

#include "engine/core/Component.h"
#include "marble/PouringConfig.h"

class PouringColorChangeButtonsContainer : public eng::ComponentOf<PouringColorChangeButtonsContainer> {
 public:
  std::shared_ptr<PouringConfig> config;
  eng::Ref<eng::Transform> _transformCached;

  void Awake() override;
};

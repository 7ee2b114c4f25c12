#pragma once
// The needle's holder follows the stirring position; the needle itself is lifted and tilted
// while it is out of the water.
#include <memory>

#include "engine/core/Component.h"
#include "marble/StiringConfig.h"

class StiringToolView : public eng::ComponentOf<StiringToolView> {
 public:
  std::shared_ptr<StiringConfig> config;
  eng::Ref<eng::Transform> needleTransform;
  eng::Ref<eng::Transform> _transformCached;

  void Awake() override;

 private:
  void OnPositionChanged(glm::vec3 p);
  void OnStartingChanged(float q);
};

#pragma once
// One twinkle of a sparkle effect: it plays when shown and hides itself when its burst has
// faded, so the next showing plays it again.
#include "engine/core/Component.h"

class SparklePoint : public eng::ComponentOf<SparklePoint> {
 public:
  float lifetime = 0.9f;

  void OnEnable() override;
};

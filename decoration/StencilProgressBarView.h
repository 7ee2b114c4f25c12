#pragma once
// The decoration screen's bar that fills as the brush stroke brings the colour in.
#include "engine/core/Component.h"

namespace eng {
class Image;
}

class StencilProgressBarView : public eng::ComponentOf<StencilProgressBarView> {
 public:
  eng::Ref<eng::Image> _image;

  void Awake() override;
  void OnProgressNormalizedChanged(float value);

};

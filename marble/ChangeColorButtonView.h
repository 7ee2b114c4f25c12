#pragma once
// One paint colour button of the pouring step.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Mathf.h"
#include "marble/PouringConfig.h"

namespace eng {
class Image;
}

class ChangeColorButtonView : public eng::ComponentOf<ChangeColorButtonView> {
 public:
  eng::Ref<eng::Image> colorImage;
  eng::Color _targetColor{1.0f};
  // Shared by all buttons, so a listener subscribes once and receives the colour of whichever
  // button was clicked.
  static inline eng::Event<eng::Color> RequestColorChange;

  void Awake() override;
  void Initialize(const PouringColorConfig& config);
  void OnButtonClicked() { RequestColorChange.Invoke(_targetColor); }

};

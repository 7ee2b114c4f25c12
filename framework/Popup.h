#pragma once
// A popup window: a component on the popup's object.
#include "engine/core/Component.h"

class Popup : public eng::Component {
 public:
  // True when the popup handled the back key.
  virtual bool OnBackButtonPressed() { return false; }
};

enum class PopupId : int { Items = 0, Confirmation = 1 };

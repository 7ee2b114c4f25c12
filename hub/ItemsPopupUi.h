#pragma once
// The items popup: on which day each nail shape and powder becomes available, one line per
// entry of the unlock table, locked and unlocked alike.
#include <string>

#include "framework/Popup.h"

namespace eng {
class Text;
}

class ItemsPopupUi : public eng::ComponentOf<ItemsPopupUi, Popup> {
 public:
  eng::Ref<eng::Text> mText;

  void OnEnable() override;
  // "{name} on Day {day}\n" for every row of the unlock table, in table order.
  static std::string BuildList();
};

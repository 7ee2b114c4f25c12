#pragma once
// What one customer asks for. Exactly one of the two flags is set: the customer asks either for a
// nail shape or for a powder; the other values still describe the nail the customer gets.
#include "progress/GameEnums.h"

struct CustomerRequest {
  NailShape nailShape = NailShape::Oval;
  Powder powder = Powder::Peach;
  StencilColor stencilColor = StencilColor::None;
  bool isNailInRequest = false;
  bool isPowderInRequest = false;

  bool operator==(const CustomerRequest&) const = default;
};

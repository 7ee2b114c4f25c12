#pragma once
// One piece of content a customer can ask for: exactly one of a nail shape or a powder.
// A default Item holds neither and stands for "nothing" (for example nothing left to unlock).
#include <optional>
#include <string>

#include "progress/GameEnums.h"

class Item {
 public:
  constexpr Item() = default;
  constexpr explicit Item(::NailShape nailShape) : mNailShape(nailShape) {}
  constexpr explicit Item(::Powder powder) : mPowder(powder) {}

  constexpr bool IsValid() const { return mNailShape.has_value() || mPowder.has_value(); }
  constexpr bool IsNailShape() const { return mNailShape.has_value(); }
  constexpr bool IsPowder() const { return mPowder.has_value(); }

  // The present value. Asking for the absent one is a caller's mistake: it is logged at error
  // level and answers the first value of the enumeration, so the game carries on.
  ::NailShape NailShape() const;
  ::Powder Powder() const;

  // The value's name with every underscore turned into a space ("Mountain Peak"); empty (and
  // logged) for an absent value.
  std::string NailName() const;
  std::string PowderName() const;

  bool operator==(const Item&) const = default;

 private:
  std::optional<::NailShape> mNailShape;
  std::optional<::Powder> mPowder;
};

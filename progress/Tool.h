#pragma once
// One salon tool: exactly one of a filer, a sticker or a machine. A default Tool holds none.
#include <optional>

#include "progress/GameEnums.h"

class Tool {
 public:
  constexpr Tool() = default;
  constexpr explicit Tool(::Filing filing) : mFiling(filing) {}
  constexpr explicit Tool(::Sticker sticker) : mSticker(sticker) {}
  constexpr explicit Tool(::Machine machine) : mMachine(machine) {}

  constexpr bool IsValid() const {
    return mFiling.has_value() || mSticker.has_value() || mMachine.has_value();
  }
  constexpr bool IsFiller() const { return mFiling.has_value(); }
  constexpr bool IsSticker() const { return mSticker.has_value(); }
  constexpr bool IsMachine() const { return mMachine.has_value(); }

  // The present value; asking for an absent one is logged at error level and answers the first
  // value of the enumeration.
  ::Filing Filer() const;
  ::Sticker Sticker() const;
  ::Machine Machine() const;

  bool operator==(const Tool&) const = default;

 private:
  std::optional<::Filing> mFiling;
  std::optional<::Sticker> mSticker;
  std::optional<::Machine> mMachine;
};

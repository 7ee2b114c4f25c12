/*
 * Reads out the shape or powder an Item holds, and answers a request for the absent one with an
 * error log and a fallback value.
 */
#include "progress/Item.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

// Works on a copy for display; ParseNailShape would not recognise "Mountain Peak".
std::string SpacedName(const char* name) {
  std::string text(name);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

}  // namespace

NailShape Item::NailShape() const {
  if (!mNailShape) {
    eng::Debug::LogError("Item: asked for the nail shape of an item that holds none");
    // The leading :: is needed because inside Item the plain name means the method.
    return ::NailShape::Oval;
  }
  return *mNailShape;
}

Powder Item::Powder() const {
  if (!mPowder) {
    eng::Debug::LogError("Item: asked for the powder of an item that holds none");
    return ::Powder::Peach;
  }
  return *mPowder;
}

std::string Item::NailName() const {
  if (!mNailShape) {
    eng::Debug::LogError("Item: asked for the nail shape name of an item that holds none");
    return {};
  }
  return SpacedName(ToString(*mNailShape));
}

std::string Item::PowderName() const {
  if (!mPowder) {
    eng::Debug::LogError("Item: asked for the powder name of an item that holds none");
    return {};
  }
  return SpacedName(ToString(*mPowder));
}

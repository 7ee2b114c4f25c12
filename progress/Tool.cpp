/*
 * Hands out the one value a tool holds, logging an error and answering a default instead of
 * reading an empty optional.
 */
#include "progress/Tool.h"

#include "engine/core/Log.h"

Filing Tool::Filer() const {
  if (!mFiling) {
    eng::Debug::LogError("Tool: asked for the filer of a tool that holds none");
    return ::Filing::FilingA;
  }
  return *mFiling;
}

Sticker Tool::Sticker() const {
  if (!mSticker) {
    eng::Debug::LogError("Tool: asked for the sticker of a tool that holds none");
    // Inside Tool the bare name means this method, so the leading :: is needed to reach the
    // enumeration.
    return ::Sticker::StickerA;
  }
  return *mSticker;
}

Machine Tool::Machine() const {
  if (!mMachine) {
    eng::Debug::LogError("Tool: asked for the machine of a tool that holds none");
    return ::Machine::MachineA;
  }
  return *mMachine;
}

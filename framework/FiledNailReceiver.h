#pragma once
// The step that takes over the nail once it is filed to shape: the filing puts its filed nail
// here, and the decoration that follows paints that very nail.
#include "engine/core/Component.h"

class FiledNailReceiver : public eng::Component {
 public:
  // The filed nail (its object moves to the receiver, which owns it from now on).
  virtual void TakeFiledNail(eng::GameObject* filedNail) = 0;
};

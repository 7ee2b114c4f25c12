#pragma once
// On an icon of the publisher: each time it becomes active it hides itself when the remote
// switch "vlogo" is "0", and stays shown for any other value.
#include "engine/core/Component.h"

class VelaCheckIcon : public eng::ComponentOf<VelaCheckIcon> {
 public:
  void OnEnable() override;
};

#pragma once
// The bot at the salon front: starts the next customer's level with the Play button, or skips a
// special customer's offer when that is what the screen shows.
namespace eng {
class Runtime;
}

namespace bot {

class HubBot {
 public:
  // One look at the screen; true when it touched something.
  bool Play(eng::Runtime& rt);
};

}  // namespace bot

#pragma once
// Plays a recorded session back into the engine's input: before each frame it feeds the events
// recorded for that frame, and while it plays the window's and the bot's input are shut out.
#include <cstddef>

#include "engine/core/InputSession.h"

#include "engine/core/Input.h"

namespace eng {

class InputReplayer {
 public:
  InputReplayer(InputSession session, Input& input);
  ~InputReplayer();
  InputReplayer(const InputReplayer&) = delete;
  InputReplayer& operator=(const InputReplayer&) = delete;

  // Feeds the events of the frame about to run (the input's frame index) and answers its step:
  // the recorded one, or `fixedDt` for a session of fixed steps.
  float BeforeFrame(float fixedDt);
  // True once the recorded number of frames has run.
  bool done() const;
  long framesToRun() const { return frames_; }
  const InputSession& session() const { return session_; }

 private:
  InputSession session_;
  Input& input_;
  std::size_t next_ = 0;
  long frames_;
};

}  // namespace eng

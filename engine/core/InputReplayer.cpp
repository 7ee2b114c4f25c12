/*
 * Shuts out live input for its lifetime and feeds session entries by frame. BeforeFrame has to run
 * before Input::BeginFrame, which raises the frame index that entries are matched against.
 */
#include "engine/core/InputReplayer.h"

#include "engine/core/Input.h"

namespace eng {

InputReplayer::InputReplayer(InputSession session, Input& input)
    : session_(std::move(session)), input_(input), frames_(session_.FramesToRun()) {
  input_.SetReplaying(true);
  InputEvent screen{InputEvent::Kind::Screen};
  screen.pos = {static_cast<float>(session_.header.screenWidth), static_cast<float>(session_.header.screenHeight)};
  // Replay() goes around the replaying_ check that would now drop SetScreenSize, so the recorded
  // size holds before the first frame.
  input_.Replay(screen);
}

InputReplayer::~InputReplayer() { input_.SetReplaying(false); }

float InputReplayer::BeforeFrame(float fixedDt) {
  const long frame = input_.frameIndex();
  float dt = fixedDt;
  const auto& entries = session_.entries;
  while (next_ < entries.size() && entries[next_].frame <= frame) {
    const InputSession::Entry& entry = entries[next_++];
    if (entry.frame < frame) continue;  // cannot happen with a sorted file; never feed the past
    if (entry.event) {
      input_.Replay(*entry.event);
    } else {
      dt = entry.dt;
    }
  }
  return dt;
}

bool InputReplayer::done() const { return input_.frameIndex() >= frames_; }

}  // namespace eng

#pragma once
// Writes a session as it is played (see InputSession): the header when recording starts, every
// input event the engine's input takes (window and bot alike) with its frame, and the end line
// when the run ends. Lines are flushed at the end of every frame, so a run that crashes or is
// killed still leaves a file that plays up to its last frame.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/InputSession.h"

#include "engine/core/Input.h"

namespace eng {

class InputRecorder {
 public:
  // Opens `file` and writes the header; `ok()` says whether it could.
  InputRecorder(const std::filesystem::path& file, const InputSession::Header& header, Input& input);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  bool ok() const { return ok_; }
  // After each frame: the frame's step when steps are not fixed, then the lines to disk.
  void FrameEnded(long frame, float dt);
  // The end line; nothing is recorded after it.
  void Finish(long frames);

 private:
  void Write(const std::string& line);

  std::filesystem::path file_;
  std::ofstream out_;
  Input& input_;
  bool fixedStep_;
  bool ok_ = false;
  bool finished_ = false;
};

}  // namespace eng

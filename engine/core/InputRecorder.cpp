/*
 * Writes a session file from the input's event tap. The constructor writes the header and sets the
 * tap, FrameEnded adds the step when it varies and flushes, and Finish drops the tap and writes
 * the end line.
 */
#include "engine/core/InputRecorder.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace eng {

InputRecorder::InputRecorder(const std::filesystem::path& file, const InputSession::Header& header,
                                 Input& input)
    : file_(file), input_(input), fixedStep_(header.fixedStep) {
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (!out_) {
    Debug::LogError("Recording: cannot write " + file.string() + "; this session is not recorded");
    return;
  }
  ok_ = true;
  Write(InputSession::HeaderLine(header));
  out_.flush();
  input_.SetEventTap([this](long frame, const InputEvent& event) { Write(InputSession::EventLine(frame, event)); });
}

// The tap's lambda holds this recorder, so it must be gone before the recorder is.
InputRecorder::~InputRecorder() { input_.SetEventTap(nullptr); }

void InputRecorder::Write(const std::string& line) {
  if (!ok_ || finished_) return;
  out_ << line << '\n';
  if (!out_) {
    ok_ = false;
    Debug::LogError("Recording: writing " + file_.string() + " failed; the recording stops here");
  }
}

void InputRecorder::FrameEnded(long frame, float dt) {
  if (!fixedStep_) Write(InputSession::StepLine(frame, dt));
  if (ok_) out_.flush();
}

void InputRecorder::Finish(long frames) {
  input_.SetEventTap(nullptr);
  // Has to come before finished_ is set, because Write drops every line after that.
  Write(InputSession::EndLine(frames));
  finished_ = true;
  out_.flush();
}

}  // namespace eng

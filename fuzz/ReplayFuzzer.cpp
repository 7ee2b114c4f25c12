// The replay reader: any file is played or refused naming a line, never a crash; a session it
// accepts writes back to a file that reads as the same session.
#include <string>

#include "FuzzInput.h"
#include "engine/core/InputSession.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto session = eng::InputSession::Parse(text, error);
  if (!session) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(session->FramesToRun() >= 0);
  std::string again = eng::InputSession::HeaderLine(session->header) + "\n";
  for (const auto& entry : session->entries) {
    again += (entry.event ? eng::InputSession::EventLine(entry.frame, *entry.event)
                          : eng::InputSession::StepLine(entry.frame, entry.dt)) + "\n";
  }
  if (session->endFrame) again += eng::InputSession::EndLine(*session->endFrame) + "\n";
  std::string error2;
  const auto reread = eng::InputSession::Parse(again, error2);
  FUZZ_CHECK(reread.has_value());
  FUZZ_CHECK(reread->entries.size() == session->entries.size());
  FUZZ_CHECK(reread->FramesToRun() == session->FramesToRun());
  FUZZ_CHECK(reread->header.seed == session->header.seed);
  return 0;
}

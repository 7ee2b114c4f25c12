#pragma once
// A recorded session: what a run needs to be played again exactly. Stored as JSON lines:
//   {"session":"input","version":1,"seed":7,"screen":[1080,1920],"lang":"en",
//    "channel":"desktop","options":["--cheat-phases"],"fixedStep":true,
//    "store":"<the preferences file at the start>"}
//   {"f":12,"e":"down","x":540,"y":880}        a pointer press taken by frame 12
//   {"f":13,"e":"move","x":541.5,"y":870}      (also "up"; keys: {"f":9,"e":"keydown","k":"escape"})
//   {"f":40,"e":"screen","x":540,"y":960}      the screen's new size
//   {"f":40,"dt":0.0171}                        the frame's step, only when it was not fixed
//   {"end":5400}                                frames the run had when it ended
// A file without the end line (the game was killed) plays up to its last recorded frame.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"

namespace eng {

struct InputSession {
  static constexpr const char* kMagic = "input";
  static constexpr int kVersion = 1;
  // Preferences stores larger than this are not carried in the file.
  static constexpr std::size_t kMaxStoreBytes = 1024 * 1024;
  // No real session runs this long (about 39 days at 60 frames a second).
  static constexpr long kMaxFrames = 200'000'000;

  struct Header {
    std::uint64_t seed = 0;
    int screenWidth = 1080, screenHeight = 1920;
    std::string language = "en";
    std::string channel = "desktop";
    std::vector<std::string> options;  // the game's own switches that change how it plays
    bool fixedStep = true;
    std::optional<std::string> store;  // the preferences file's text when the run began
  };
  struct Entry {
    long frame = 0;
    std::optional<InputEvent> event;  // else a frame step
    float dt = 0.0f;
  };

  Header header;
  std::vector<Entry> entries;        // in frame order
  std::optional<long> endFrame;

  // The header line, one event line, one step line, the end line (each without the newline).
  static std::string HeaderLine(const Header& header);
  static std::string EventLine(long frame, const InputEvent& event);
  static std::string StepLine(long frame, float dt);
  static std::string EndLine(long frames);

  // Reads a whole file's text. On failure answers nothing and sets `error` to one line naming
  // the line number and what is wrong with it.
  static std::optional<InputSession> Parse(std::string_view text, std::string& error);

  // Frames to run: the end line's count, or one past the last recorded frame.
  long FramesToRun() const;
};

}  // namespace eng

// Recording a session at the engine's input and playing it back: the file format, what a damaged
// file is told, and that a replayed input goes through exactly the frames the recorded one did.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/InputSession.h"

namespace {

using eng::Input;
using eng::InputEvent;
using eng::InputSession;

// What a frame of input looked like to the game.
struct FrameState {
  bool down, held, up;
  glm::vec2 pos;
  bool escapeDown;
  int width, height;
  bool operator==(const FrameState&) const = default;
};

FrameState StateOf(const Input& input) {
  return {input.GetMouseButtonDown(), input.GetMouseButton(), input.GetMouseButtonUp(), input.mousePosition(),
          input.GetKeyDown(eng::Key::Escape), input.screenWidth(), input.screenHeight()};
}

// Records a session into JSON lines, the way the game's recorder writes them.
struct LineRecorder {
  std::ostringstream out;
  explicit LineRecorder(Input& input, const InputSession::Header& header) {
    out << InputSession::HeaderLine(header) << '\n';
    input.SetEventTap([this](long frame, const InputEvent& e) { out << InputSession::EventLine(frame, e) << '\n'; });
  }
};

TEST(InputSession, AReplayedSessionGoesThroughTheSameFramesAsTheRecordedOne) {
  InputSession::Header header;
  header.seed = 42;
  header.screenWidth = 540;
  header.screenHeight = 960;
  header.options = {"--cheat-phases"};
  header.store = "{\"k\":\"progress\",\"t\":\"s\",\"v\":\"{}\"}\n{\"end\":1}\n";

  Input recorded;
  recorded.SetScreenSize(540, 960);
  LineRecorder recorder(recorded, header);
  std::vector<FrameState> seen;
  constexpr int kFrames = 40;
  for (int f = 0; f < kFrames; ++f) {
    // Window events, some of them several in one frame (press and release: the release waits).
    if (f == 2) recorded.FeedPointerDown({10.5f, 20.25f});
    if (f == 3) recorded.FeedPointerUp({10.5f, 20.25f});
    if (f == 5) {
      recorded.FeedPointerDown({100, 100});
      recorded.FeedPointerUp({100, 100});
    }
    if (f == 8) recorded.FeedKeyDown(eng::Key::Escape);
    if (f == 9) recorded.FeedKeyUp(eng::Key::Escape);
    if (f == 12) recorded.SetScreenSize(600, 1000);
    // A bot's drag through synthetic input, taken inside the frames.
    if (f == 15) recorded.synthetic().Drag({{300, 300}, {320, 250}, {1.0f / 3.0f, 7.0f}}, 4);
    recorded.BeginFrame();
    seen.push_back(StateOf(recorded));
  }
  recorder.out << InputSession::EndLine(kFrames) << '\n';

  std::string error;
  auto session = InputSession::Parse(recorder.out.str(), error);
  ASSERT_TRUE(session) << error;
  EXPECT_EQ(session->header.seed, 42u);
  EXPECT_EQ(session->header.options, header.options);
  EXPECT_EQ(session->header.store, header.store);
  EXPECT_EQ(session->FramesToRun(), kFrames);

  Input replayed;
  replayed.SetReplaying(true);
  replayed.Replay({InputEvent::Kind::Screen, {540.0f, 960.0f}});
  replayed.FeedPointerDown({1, 1});  // the window's own input is shut out while replaying
  std::size_t next = 0;
  for (int f = 0; f < kFrames; ++f) {
    while (next < session->entries.size() && session->entries[next].frame == f) {
      replayed.Replay(*session->entries[next++].event);
    }
    replayed.BeginFrame();
    ASSERT_EQ(StateOf(replayed), seen[static_cast<std::size_t>(f)]) << "frame " << f;
  }
  EXPECT_EQ(next, session->entries.size());
}

TEST(InputSession, ADamagedFileIsRefusedNamingTheLine) {
  const std::string header = InputSession::HeaderLine({}) + "\n";
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"empty", "", "empty"},
      {"not a session", "{\"hello\":1}\n", "line 1: not a recorded session"},
      // Found by the fuzzer: a member of another type than text used to throw.
      {"session name a number", "{\"session\":5}\n", "line 1: not a recorded session"},
      {"event name a number", header + "{\"f\":1,\"e\":3,\"x\":1,\"y\":1}\n", "unknown event"},
      {"key name a list", header + "{\"f\":1,\"e\":\"keyup\",\"k\":[1]}\n", "unknown key"},
      {"another version", "{\"session\":\"input\",\"version\":9}\n", "another version"},
      {"no seed", "{\"session\":\"input\",\"version\":1,\"screen\":[1,1]}\n", "no seed"},
      {"screen of zero", "{\"session\":\"input\",\"version\":1,\"seed\":1,\"screen\":[0,5]}\n", "screen size"},
      {"frames going back", header + "{\"f\":5,\"e\":\"down\",\"x\":1,\"y\":1}\n{\"f\":4,\"e\":\"up\",\"x\":1,\"y\":1}\n",
       "line 3: frame 4 comes after frame 5"},
      {"negative frame", header + "{\"f\":-1,\"e\":\"down\",\"x\":1,\"y\":1}\n", "line 2: no frame number"},
      {"unknown event", header + "{\"f\":1,\"e\":\"pinch\",\"x\":1,\"y\":1}\n", "unknown event \"pinch\""},
      {"unknown key", header + "{\"f\":1,\"e\":\"keydown\",\"k\":\"f4\"}\n", "unknown key"},
      {"position out of range", header + "{\"f\":1,\"e\":\"move\",\"x\":1e300,\"y\":1}\n", "position"},
      {"step of zero", header + "{\"f\":1,\"dt\":0}\n", "frame step"},
      {"damaged middle line", header + "{\"f\":1,\"e\n{\"f\":2,\"e\":\"up\",\"x\":1,\"y\":1}\n", "line 2: not JSON"},
      {"end before the last frame", header + "{\"f\":7,\"e\":\"up\",\"x\":1,\"y\":1}\n{\"end\":7}\n", "end frame"},
      {"line after the end", header + "{\"end\":3}\n{\"f\":7,\"e\":\"up\",\"x\":1,\"y\":1}\n", "after the end line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(InputSession::Parse(c.text, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// A killed run leaves no end line and perhaps half a line: it plays up to its last whole frame.
TEST(InputSession, AKilledRecordingPlaysToItsLastWholeFrame) {
  const std::string text = InputSession::HeaderLine({}) + "\n" + InputSession::EventLine(3, {InputEvent::Kind::Down, {5, 5}}) +
                           "\n" + InputSession::EventLine(9, {InputEvent::Kind::Up, {5, 5}}) + "\n{\"f\":12,\"e\":\"mo";
  std::string error;
  auto session = InputSession::Parse(text, error);
  ASSERT_TRUE(session) << error;
  EXPECT_EQ(session->entries.size(), 2u);
  EXPECT_EQ(session->FramesToRun(), 10);
}

}  // namespace

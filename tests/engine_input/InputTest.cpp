/*
 * Checks how queued pointer and key events become the state a game reads in one frame. The Feed
 * calls only queue events; BeginFrame applies as many as fit in one frame, and the getters answer
 * for that frame until the next BeginFrame. A press and its release never share a frame, so a
 * quick tap cannot get lost. Scripted input from synthetic() advances with the same BeginFrame and
 * drives the same button, position and keys as the window. The pointer tests mostly collect a run
 * of frames and compare it with an expected list.
 */
#include "engine/core/Input.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using eng::Input;
using eng::Key;

namespace {

// What the game sees of the pointer in one frame.
struct PointerFrame {
  // Down and up are each true for one frame only. Held is true from the press frame on and already
  // false in the release frame.
  bool down, held, up;
  glm::vec2 pos;
  // Compares positions exactly, without a tolerance, so expected values should be ones a float can
  // hold exactly.
  bool operator==(const PointerFrame&) const = default;
};

// Lets a failed comparison print readable frames instead of raw bytes. It must stay in the
// namespace of PointerFrame for the test library to find it.
std::ostream& operator<<(std::ostream& os, const PointerFrame& f) {
  return os << "{down " << f.down << ", held " << f.held << ", up " << f.up << ", at " << f.pos.x << ","
            << f.pos.y << "}";
}

// BeginFrame has to come before the reads, or each entry would show the previous frame. The input
// keeps its state between calls, so a later call carries on from there.
std::vector<PointerFrame> RunFrames(Input& input, int frames) {
  std::vector<PointerFrame> out;
  for (int i = 0; i < frames; ++i) {
    input.BeginFrame();
    out.push_back({input.GetMouseButtonDown(), input.GetMouseButton(), input.GetMouseButtonUp(),
                   input.mousePosition()});
  }
  return out;
}

TEST(Input, QuickTapFromTheWindowIsPressThenRelease) {
  Input input;
  input.FeedPointerDown({10, 20});
  input.FeedPointerUp({10, 20});
  const std::vector<PointerFrame> expected = {
      {true, true, false, {10, 20}}, {false, false, true, {10, 20}}, {false, false, false, {10, 20}}};
  EXPECT_EQ(RunFrames(input, 3), expected);
}

TEST(Input, EventsBetweenFramesBecomeTheFrameState) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, glm::vec2>> events;  // 'd'own, 'm'ove, 'u'p
    std::vector<PointerFrame> frames;
  };
  // A move joins the current frame, but a release waits for the frame after its press, and a new
  // press for the frame after a release. In the case with press, drag and release, the press and
  // the move to (5,5) share frame 1, and the release brings (9,9) in frame 2.
  const Case cases[] = {
      {"moves coalesce to the last one",
       {{'m', {1, 1}}, {'m', {2, 2}}, {'m', {3, 3}}},
       {{false, false, false, {3, 3}}}},
      {"press then moves: pressed at the last position",
       {{'d', {1, 1}}, {'m', {5, 5}}, {'m', {6, 7}}},
       {{true, true, false, {6, 7}}, {false, true, false, {6, 7}}}},
      {"press, drag and release in one gap",
       {{'d', {1, 1}}, {'m', {5, 5}}, {'u', {9, 9}}},
       {{true, true, false, {5, 5}}, {false, false, true, {9, 9}}, {false, false, false, {9, 9}}}},
      {"two taps in one gap take four frames",
       {{'d', {1, 1}}, {'u', {1, 1}}, {'d', {2, 2}}, {'u', {2, 2}}},
       {{true, true, false, {1, 1}},
        {false, false, true, {1, 1}},
        {true, true, false, {2, 2}},
        {false, false, true, {2, 2}},
        {false, false, false, {2, 2}}}},
      {"a release without a press is only a move",
       {{'u', {4, 4}}},
       {{false, false, false, {4, 4}}}},
      {"a second press while held is only a move",
       {{'d', {1, 1}}, {'m', {2, 2}}, {'d', {3, 3}}},
       {{true, true, false, {3, 3}}, {false, true, false, {3, 3}}}},
  };
  for (const auto& c : cases) {
    // A fresh Input for each case, so no position or held button carries over.
    Input input;
    for (const auto& [kind, pos] : c.events) {
      if (kind == 'd') input.FeedPointerDown(pos);
      if (kind == 'm') input.FeedPointerMove(pos);
      if (kind == 'u') input.FeedPointerUp(pos);
    }
    // Runs exactly as many frames as the case lists, since vectors of different lengths would
    // never be equal.
    EXPECT_EQ(RunFrames(input, static_cast<int>(c.frames.size())), c.frames) << c.what;
  }
}

TEST(Input, KeysChangeOncePerFrame) {
  Input input;
  // Three events that need two frames: Escape goes down in the first, and its release must wait
  // for the second.
  input.FeedKeyDown(Key::Escape);
  input.FeedKeyUp(Key::Escape);
  input.FeedKeyDown(Key::Space);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(Key::Escape));
  EXPECT_TRUE(input.GetKey(Key::Escape));
  EXPECT_FALSE(input.GetKeyUp(Key::Escape));
  // Events keep their order: the Space press waits behind the Escape release.
  EXPECT_FALSE(input.GetKeyDown(Key::Space));
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyDown(Key::Escape));
  EXPECT_FALSE(input.GetKey(Key::Escape));
  EXPECT_TRUE(input.GetKeyUp(Key::Escape));
  // Space is another key, so its press can share this frame with the release of Escape.
  EXPECT_TRUE(input.GetKeyDown(Key::Space));
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyUp(Key::Escape));
  EXPECT_FALSE(input.GetKeyDown(Key::Space));
  EXPECT_TRUE(input.GetKey(Key::Space));
  // A key that stays down sends repeats; they change nothing.
  input.FeedKeyDown(Key::Space);
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyDown(Key::Space));
  EXPECT_TRUE(input.GetKey(Key::Space));
}

TEST(Input, SyntheticTapAndKeyTap) {
  Input input;
  // Script steps run one after another: the tap takes frames 1 and 2, the key frames 3 and 4.
  input.synthetic().Tap({100, 200});
  input.synthetic().KeyTap(Key::Escape);
  EXPECT_FALSE(input.synthetic().Idle());
  const std::vector<PointerFrame> tap = {{true, true, false, {100, 200}}, {false, false, true, {100, 200}}};
  EXPECT_EQ(RunFrames(input, 2), tap);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(Key::Escape));
  EXPECT_FALSE(input.GetKeyUp(Key::Escape));
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyUp(Key::Escape));  // the back key is released this frame
  // Idle is already true in the frame that applies the last step. Code that waits for it still
  // sees the key release in that frame, and one more BeginFrame clears it.
  EXPECT_TRUE(input.synthetic().Idle());
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyUp(Key::Escape));
}

TEST(Input, SyntheticDragMovesInEqualStepsThenReleases) {
  Input input;
  // The 4 is the number of frames for each leg, not for the whole drag: 40 / 4 moves by 10, then
  // 20 / 4 by 5. With the press and the release that makes 1 + 4 + 4 + 1 = 10 frames, and the list
  // adds one quiet frame.
  input.synthetic().Drag({{0, 0}, {40, 0}, {40, 20}}, 4);
  const std::vector<PointerFrame> expected = {
      {true, true, false, {0, 0}},    {false, true, false, {10, 0}},  {false, true, false, {20, 0}},
      {false, true, false, {30, 0}},  {false, true, false, {40, 0}},  {false, true, false, {40, 5}},
      {false, true, false, {40, 10}}, {false, true, false, {40, 15}}, {false, true, false, {40, 20}},
      {false, false, true, {40, 20}}, {false, false, false, {40, 20}}};
  EXPECT_EQ(RunFrames(input, static_cast<int>(expected.size())), expected);
  EXPECT_TRUE(input.synthetic().Idle());
}

TEST(Input, SyntheticScriptWithWaitsAndDragTo) {
  Input input;
  auto& script = input.synthetic();
  script.Press({5, 5});
  // The button stays held for two frames without moving, the second and third in the list.
  script.Wait(2);
  // From 5 to 15 in two frames is 5 per frame, so x reads 10 and then 15.
  script.DragTo({15, 5}, 2);
  script.DragTo({15, 25}, 0);  // no frames: one jump
  script.Release();
  const std::vector<PointerFrame> expected = {
      {true, true, false, {5, 5}},   {false, true, false, {5, 5}},   {false, true, false, {5, 5}},
      {false, true, false, {10, 5}}, {false, true, false, {15, 5}},  {false, true, false, {15, 25}},
      {false, false, true, {15, 25}}};
  EXPECT_EQ(RunFrames(input, static_cast<int>(expected.size())), expected);

  // Clear drops the press before any frame has applied it, so the next frame shows no button going
  // down.
  script.Press({1, 1});
  script.Clear();
  EXPECT_TRUE(script.Idle());
  EXPECT_FALSE(RunFrames(input, 1)[0].down);
}

TEST(Input, SyntheticStepJoinsTheWindowEventsOfTheFrame) {
  Input input;
  input.FeedPointerMove({7, 7});  // the real mouse moved since the last frame
  input.synthetic().Press({50, 60});
  input.BeginFrame();
  // The scripted press is applied at the start of the frame, after what the window sent before it,
  // so the press lands where the script put it.
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_EQ(input.mousePosition(), glm::vec2(50, 60));
  input.synthetic().DragTo({70, 60}, 1);
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButton());
  EXPECT_EQ(input.mousePosition(), glm::vec2(70, 60));
  // A release from the window ends a press made by the script, because both act on one button
  // state.
  input.FeedPointerUp({70, 60});
  input.BeginFrame();
  EXPECT_TRUE(input.GetMouseButtonUp());
}

TEST(Input, ScreenSizeOtherButtonsAndUiQuery) {
  Input input;
  input.SetScreenSize(540, 960);
  EXPECT_EQ(input.screenWidth(), 540);
  EXPECT_EQ(input.screenHeight(), 960);
  input.FeedPointerDown({10, 900});
  input.BeginFrame();
  // Pointer events act on the default button, so button 1 stays up.
  EXPECT_FALSE(input.GetMouseButtonDown(1));
  EXPECT_FALSE(input.GetMouseButton(1));
  EXPECT_FALSE(input.IsPointerOverUI());  // no UI layer asked yet
  // The answer changes without a new frame: the query gets the current position, and 900 is above
  // 800. After the move to y = 100 it turns false.
  input.SetPointerOverUIQuery([](glm::vec2 p) { return p.y > 800; });
  EXPECT_TRUE(input.IsPointerOverUI());
  input.FeedPointerMove({10, 100});
  input.BeginFrame();
  EXPECT_FALSE(input.IsPointerOverUI());
}

}  // namespace

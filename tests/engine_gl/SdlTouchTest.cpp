// A touch screen plays like the mouse: SDL finger events pushed into the real window's event
// queue reach the engine's input as the one pointer (a press, drags and a release at the
// finger's pixel, origin bottom-left); a second finger changes nothing while the first is down,
// and SDL's mouse copies of touches are not taken twice. Runs offscreen when there is no display;
// skipped without GL.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Runtime.h"
#include "tests/engine_gl/GlWindowFixture.h"

namespace {

constexpr int kWidth = 270, kHeight = 480;
constexpr SDL_TouchID kScreen = 7;

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = kScreen) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.pressure = 1.0f;
  return e;
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// What the game's input shows after a frame.
struct Seen {
  bool down, held, up;
  glm::vec2 at;
};

struct Step {
  const char* what;
  std::vector<SDL_Event> events;  // pushed before the frame
  Seen expected;
};

class SdlTouchTest : public ::testing::Test {
 protected:
  SdlTouchTest() : rt_(gltest::WindowSettings()) {}
  void SetUp() override {
    if (!gltest::OpenWindow(rt_, platform_, kWidth, kHeight)) GTEST_SKIP() << "no OpenGL here: " << platform_.initError();
    if (platform_.drawableSize() != glm::ivec2(kWidth, kHeight)) GTEST_SKIP() << "the window opened at another size";
  }
  void TearDown() override { platform_.Shutdown(); }

  void Play(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      for (SDL_Event e : step.events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
      platform_.PumpEvents(rt_);
      rt_.Frame(1.0f / 60.0f);
      const eng::Input& in = rt_.input();
      EXPECT_EQ(in.GetMouseButtonDown(), step.expected.down) << step.what;
      EXPECT_EQ(in.GetMouseButton(), step.expected.held) << step.what;
      EXPECT_EQ(in.GetMouseButtonUp(), step.expected.up) << step.what;
      EXPECT_NEAR(in.mousePosition().x, step.expected.at.x, 0.5f) << step.what;
      EXPECT_NEAR(in.mousePosition().y, step.expected.at.y, 0.5f) << step.what;
    }
  }

  eng::Runtime rt_;
  eng::SdlPlatform platform_;
};

TEST_F(SdlTouchTest, OneFingerIsThePointerAndASecondIsIgnored) {
  Play({
      {"first finger down", {Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f)}, {true, true, false, {67.5f, 120.0f}}},
      {"first finger drags", {Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f)}, {false, true, false, {135.0f, 240.0f}}},
      {"second finger down and moving",
       {Finger(SDL_FINGERDOWN, 2, 0.9f, 0.1f), Finger(SDL_FINGERMOTION, 2, 0.8f, 0.2f)},
       {false, true, false, {135.0f, 240.0f}}},
      {"second finger lifts", {Finger(SDL_FINGERUP, 2, 0.8f, 0.2f)}, {false, true, false, {135.0f, 240.0f}}},
      {"first finger held still", {}, {false, true, false, {135.0f, 240.0f}}},
      {"first finger lifts", {Finger(SDL_FINGERUP, 1, 0.6f, 0.4f)}, {false, false, true, {162.0f, 288.0f}}},
      // With the screen free, any finger starts the next touch.
      {"a new finger down", {Finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f)}, {true, true, false, {27.0f, 432.0f}}},
      {"the new finger lifts", {Finger(SDL_FINGERUP, 3, 0.1f, 0.1f)}, {false, false, true, {27.0f, 432.0f}}},
  });
}

TEST_F(SdlTouchTest, TouchesAreNotTakenTwiceThroughTheirMouseCopies) {
  Play({
      // SDL copies a touch into mouse events marked SDL_TOUCH_MOUSEID, and a mouse played as a
      // touch into finger events of SDL_MOUSE_TOUCHID: only the originals count.
      {"finger with its mouse copy",
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 135, 240, SDL_TOUCH_MOUSEID)},
       {true, true, false, {135.0f, 240.0f}}},
      {"the copy moves elsewhere", {Mouse(SDL_MOUSEMOTION, 10, 10, SDL_TOUCH_MOUSEID)}, {false, true, false, {135.0f, 240.0f}}},
      {"finger up, copy up",
       {Finger(SDL_FINGERUP, 1, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONUP, 135, 240, SDL_TOUCH_MOUSEID)},
       {false, false, true, {135.0f, 240.0f}}},
      {"the mouse as a touch", {Finger(SDL_FINGERDOWN, 1, 0.2f, 0.2f, SDL_MOUSE_TOUCHID)}, {false, false, false, {135.0f, 240.0f}}},
  });
}

TEST_F(SdlTouchTest, AFingerAndTheMouseGiveTheSameInput) {
  // The same press, drag and release, once by finger and once by mouse, in window pixels.
  const std::vector<Seen> expected = {{true, true, false, {54.0f, 384.0f}},
                                      {false, true, false, {189.0f, 144.0f}},
                                      {false, false, true, {189.0f, 144.0f}}};
  Play({{"finger down", {Finger(SDL_FINGERDOWN, 4, 0.2f, 0.2f)}, expected[0]},
        {"finger drag", {Finger(SDL_FINGERMOTION, 4, 0.7f, 0.7f)}, expected[1]},
        {"finger up", {Finger(SDL_FINGERUP, 4, 0.7f, 0.7f)}, expected[2]}});
  Play({{"mouse down", {Mouse(SDL_MOUSEMOTION, 54, 96), Mouse(SDL_MOUSEBUTTONDOWN, 54, 96)}, expected[0]},
        {"mouse drag", {Mouse(SDL_MOUSEMOTION, 189, 336)}, expected[1]},
        {"mouse up", {Mouse(SDL_MOUSEBUTTONUP, 189, 336)}, expected[2]}});
}

}  // namespace
